/*
 * Extras sit in a vector scanned by exact key, front to back.
 */
#include "adnet/AdRequest.h"

namespace adnet {

AdRequest::Builder& AdRequest::Builder::addExtra(const std::string& key, const std::string& value) {
    for (Extra& e : extras_) {
        if (e.first == key) {
            e.second = value;
            return *this;
        }
    }
    extras_.emplace_back(key, value);
    return *this;
}

// The pointer aims into this request's own vector and must not outlive it.
const std::string* AdRequest::extra(const std::string& key) const {
    for (const Extra& e : extras_)
        if (e.first == key) return &e.second;
    return nullptr;
}

}  // namespace adnet
