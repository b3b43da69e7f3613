/*
 * Wraps one JSON node together with its file name and the path that led to it, so that a failed
 * check can say where it happened. Moving to a member or element returns a new wrapper with a
 * longer path, and the value readers test the node's type first, then its range. A wrapper points
 * into the parsed document instead of copying it, so the document must outlive its wrappers and
 * stay unchanged while they are used. Because fail() ends in a throw, the code after a check can
 * rely on what was checked.
 */
#include "content/base/JsonField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace content {

namespace {
// Stream formatting keeps messages short: 0.5 prints as "0.5", where std::to_string would give
// "0.500000".
std::string formatNumber(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string JsonField::childPath(const std::string& key) const {
    // Key "x" below "a[2]" becomes "a[2].x"; a member of the root gets no leading dot.
    return path_.empty() ? key : path_ + "." + key;
}

std::string JsonField::typeName() const { return node_->type_name(); }

void JsonField::fail(const std::string& problem) const {
    throw ContentError(file_, path_, problem);
}

bool JsonField::has(const std::string& key) const {
    // A node that is not an object answers false here, while operator[] and optional() throw for
    // it.
    return node_->is_object() && node_->contains(key);
}

JsonField JsonField::operator[](const std::string& key) const {
    if (!node_->is_object()) fail("must be an object, not " + typeName());
    auto it = node_->find(key);
    // Thrown directly because fail() would name the parent, and the message must name the absent
    // member.
    if (it == node_->end()) throw ContentError(file_, childPath(key), "is missing");
    return JsonField(*it, file_, childPath(key));
}

std::optional<JsonField> JsonField::optional(const std::string& key) const {
    if (!node_->is_object()) fail("must be an object, not " + typeName());
    auto it = node_->find(key);
    // Only an absent key counts as not given. A key written with the value null comes back as a
    // field, and the typed readers then reject it.
    if (it == node_->end()) return std::nullopt;
    return JsonField(*it, file_, childPath(key));
}

void JsonField::allowOnly(std::initializer_list<const char*> allowed) const {
    // The explicit vector selects the other overload; passing the list on as it is would call this
    // function again.
    allowOnly(std::vector<const char*>(allowed));
}

void JsonField::allowOnly(const std::vector<const char*>& allowed) const {
    if (!node_->is_object()) fail("must be an object, not " + typeName());
    for (auto it = node_->begin(); it != node_->end(); ++it) {
        bool known = std::any_of(allowed.begin(), allowed.end(),
                                 [&](const char* a) { return it.key() == a; });
        if (!known) throw ContentError(file_, childPath(it.key()), "is not a known field");
    }
}

size_t JsonField::size() const {
    if (!node_->is_array()) fail("must be an array, not " + typeName());
    return node_->size();
}

JsonField JsonField::at(size_t i) const {
    if (!node_->is_array()) fail("must be an array, not " + typeName());
    // Index 2 into an array of two reports "needs at least 3 elements", against the array's own
    // path.
    if (i >= node_->size()) fail("needs at least " + std::to_string(i + 1) + " elements");
    return JsonField((*node_)[i], file_, path_ + "[" + std::to_string(i) + "]");
}

std::vector<JsonField> JsonField::elements() const {
    std::vector<JsonField> out;
    size_t n = size();
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) out.push_back(at(i));
    return out;
}

double JsonField::finiteNumber() const {
    if (!node_->is_number()) fail("must be a number, not " + typeName());
    double v = node_->get<double>();
    // A NaN has to be stopped here: it compares false with both limits, so the range test in
    // number(min, max) would let it through.
    if (!std::isfinite(v)) fail("must be a finite number");
    return v;
}

float JsonField::number() const { return static_cast<float>(finiteNumber()); }

float JsonField::number(float min, float max) const {
    // Compared as the float it becomes; one beyond any float (1e300) is simply out of range.
    double d = finiteNumber();
    // Converting a double beyond float's range is undefined, so the size is tested before the
    // cast. The 0 used in its place is never returned, since the test below fails whenever `fits`
    // is false.
    bool fits = std::fabs(d) <= std::numeric_limits<float>::max();
    // Comparing as float lets a limit written in the file pass: the double 0.1 is slightly less
    // than 0.1f, so against a minimum of 0.1f it would fail without the cast.
    float v = fits ? static_cast<float>(d) : 0.0f;
    if (!fits || v < min || v > max)
        fail("must lie between " + formatNumber(min) + " and " + formatNumber(max) + " (it is " +
             formatNumber(d) + ")");
    return v;
}

int JsonField::integer(int min, int max) const {
    // The test is on how the number was written: 3 passes, while 3.0 is parsed as floating point
    // and is refused.
    if (!node_->is_number_integer()) fail("must be a whole number, not " + typeName());
    long long v = node_->get<long long>();
    if (v < min || v > max)
        fail("must lie between " + std::to_string(min) + " and " + std::to_string(max) +
             " (it is " + std::to_string(v) + ")");
    return static_cast<int>(v);
}

bool JsonField::boolean() const {
    if (!node_->is_boolean()) fail("must be true or false, not " + typeName());
    return node_->get<bool>();
}

std::string JsonField::string() const {
    if (!node_->is_string()) fail("must be a string, not " + typeName());
    return node_->get<std::string>();
}

std::string JsonField::oneOf(std::initializer_list<const char*> choices) const {
    std::string v = string();
    for (const char* c : choices)
        if (v == c) return v;
    std::string list;
    // Choices a and b are listed as "a", "b"; the empty list marks the first entry, which takes no
    // comma.
    for (const char* c : choices) list += (list.empty() ? "\"" : ", \"") + std::string(c) + "\"";
    fail("must be one of " + list + " (it is \"" + v + "\")");
}

engine::Color JsonField::color() const {
    if (node_->is_string()) {
        std::string s = node_->get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            fail("must be a colour \"#rrggbb\" or \"#rrggbbaa\" (it is \"" + s + "\")");
        float c[4] = {1, 1, 1, 1};
        // Each step reads the two digits after position i and stores them at i / 2. For "#ff8000"
        // i runs over 0, 2 and 4, giving 255, 128 and 0, so about 1, 0.502 and 0; alpha keeps its
        // initial 1. Nine characters add the step i = 6, which fills alpha.
        for (size_t i = 0; i + 1 < s.size(); i += 2) {
            int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
            if (hi < 0 || lo < 0) fail("has a character that is not a hex digit (\"" + s + "\")");
            c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return {c[0], c[1], c[2], c[3]};
    }
    if (node_->is_array()) {
        size_t n = node_->size();
        if (n != 3 && n != 4)
            fail("must list 3 or 4 colour components (it has " + std::to_string(n) + ")");
        float c[4] = {1, 1, 1, 1};
        // Reading through at(i) makes an out-of-range component report its own path, such as
        // "color[1]".
        for (size_t i = 0; i < n; ++i) c[i] = at(i).number(0.0f, 1.0f);
        return {c[0], c[1], c[2], c[3]};
    }
    fail("must be a colour, \"#rrggbb\" or [r, g, b], not " + typeName());
}

float JsonField::number(const std::string& key, float fallback, float min, float max) const {
    auto f = optional(key);
    // The range applies only to a value found in the file; the fallback is returned unchecked, so
    // it may lie outside it.
    return f ? f->number(min, max) : fallback;
}

engine::Color JsonField::color(const std::string& key, const engine::Color& fallback) const {
    auto f = optional(key);
    return f ? f->color() : fallback;
}

std::string JsonField::string(const std::string& key, const std::string& fallback) const {
    auto f = optional(key);
    return f ? f->string() : fallback;
}

}  // namespace content
