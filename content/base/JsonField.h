#pragma once
// Typed, validating access to one node of a content file. Every failure throws a ContentError that
// names the file and the full path of the field, so a designer who mistypes a value is told exactly
// where. Objects can be closed to unknown keys: a misspelt optional field is an error, not a
// silently ignored setting.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/base/ContentError.h"
#include "engine/core/Math.h"

namespace content {

class JsonField {
  public:
    JsonField(const nlohmann::json& node, std::string file, std::string path = "")
        : node_(&node), file_(std::move(file)), path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    const nlohmann::json& raw() const { return *node_; }

    // Members of an object.
    bool has(const std::string& key) const;
    JsonField operator[](const std::string& key) const;  // required member
    std::optional<JsonField> optional(const std::string& key) const;
    // Fails on any member not in `allowed`.
    void allowOnly(std::initializer_list<const char*> allowed) const;
    void allowOnly(const std::vector<const char*>& allowed) const;

    // Elements of an array.
    size_t size() const;  // the array's length; fails when not an array
    JsonField at(size_t i) const;
    std::vector<JsonField> elements() const;

    // Values. Ranges are inclusive.
    float number() const;
    float number(float min, float max) const;
    int integer(int min, int max) const;
    bool boolean() const;
    std::string string() const;
    std::string oneOf(std::initializer_list<const char*> choices) const;
    // "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] with components 0..1.
    engine::Color color() const;

    // Optional members with a default.
    float number(const std::string& key, float fallback, float min, float max) const;
    engine::Color color(const std::string& key, const engine::Color& fallback) const;
    std::string string(const std::string& key, const std::string& fallback) const;

    [[noreturn]] void fail(const std::string& problem) const;

  private:
    std::string childPath(const std::string& key) const;
    std::string typeName() const;
    double finiteNumber() const;

    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
};

}  // namespace content
