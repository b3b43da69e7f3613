#pragma once
// A bad content file: says which file and which field, and what is wrong with it, in one line that
// the game can print as is ("data/tracks/track03.json: driftZones[1].to: ...").
#include <stdexcept>
#include <string>

namespace content {

class ContentError : public std::runtime_error {
  public:
    ContentError(std::string file, std::string field, const std::string& problem)
        : std::runtime_error(compose(file, field, problem)),
          file_(std::move(file)),
          field_(std::move(field)) {}

    const std::string& file() const { return file_; }
    // Path of the offending field inside the file ("look.fog", "points[4]"); empty for the whole
    // file.
    const std::string& field() const { return field_; }

  private:
    static std::string compose(const std::string& file, const std::string& field,
                               const std::string& problem) {
        return field.empty() ? file + ": " + problem : file + ": " + field + ": " + problem;
    }
    std::string file_;
    std::string field_;
};

}  // namespace content
