#pragma once
// What one interstitial load asks the network for. The game only ever sets string extras (the
// consent value among them); the builder keeps them in the order they were added, and a key added
// twice keeps its latest value in its first place.
#include <string>
#include <utility>
#include <vector>

namespace adnet {

class AdRequest {
  public:
    using Extra = std::pair<std::string, std::string>;

    class Builder {
      public:
        Builder& addExtra(const std::string& key, const std::string& value);
        AdRequest build() const { return AdRequest(extras_); }

      private:
        std::vector<Extra> extras_;
    };

    AdRequest() = default;
    const std::vector<Extra>& extras() const { return extras_; }
    // nullptr when the request carries no extra of that key.
    const std::string* extra(const std::string& key) const;

  private:
    explicit AdRequest(std::vector<Extra> extras) : extras_(std::move(extras)) {}
    std::vector<Extra> extras_;
};

}  // namespace adnet
