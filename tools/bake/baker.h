#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

class Sources;

// A mistake in a source file. `place` says where in the file, for example "parts[0].shapes[2].r".
class Fault : public std::runtime_error {
public:
    Fault(const std::string& place, const std::string& problem)
        : std::runtime_error(place.empty() ? problem : place + ": " + problem) {}
};

// Turns each JSON file under one content folder into one baked file of the same relative path.
// A baker is called from several threads at once and keeps no state.
class Baker {
public:
    virtual ~Baker() = default;

    // The folder under content/, for example "models".
    virtual std::string_view Folder() const = 0;
    // Of the baked file, with its dot.
    virtual std::string_view Extension() const = 0;
    // Raise it whenever the same source would bake to something else.
    virtual int Version() const = 0;

    // Everything that the result depends on, as one text: the source `name` ("prey/chick") with what it inherits.
    // A file is baked again only when this text or the version changes. Empty for a file that only serves others.
    virtual std::string Describe(const Sources& sources, const std::string& name) const = 0;
    // The baked file's bytes. Both steps report a mistake by throwing, preferably a Fault.
    virtual std::string Bake(const std::string& description) const = 0;
};

}  // namespace bake
