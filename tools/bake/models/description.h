#pragma once

#include <string>
#include <vector>

#include "bake/fields.h"

namespace bake {

// The model `name` as one self-contained document: the list of the files that it is built from, oldest ancestor
// first, with every attached model gathered in the same way.
Document GatherModel(const Sources& sources, const std::string& name);

// Reads a gathered model as if it were one file, while faults still name the file that holds the mistake.
class Description {
public:
    explicit Description(const Field& gathered);

    // The value of the youngest file that has the key.
    Field Setting(const std::string& key) const;
    // The members of an object such as "palette", where a younger file replaces those of the same name.
    std::vector<std::pair<std::string, Field>> Table(const std::string& key) const;
    // The items of a list such as "parts" from all files, less those that a younger file names in "without".
    std::vector<Field> Items(const std::string& key) const;

private:
    std::vector<Field> layers;
};

}  // namespace bake
