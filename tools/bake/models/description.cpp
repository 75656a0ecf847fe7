/*
 * Flattens a model and everything it builds on into one document, then reads that document as if
 * it were a single file. ModelGatherer follows "extends" and "attach" depth first and returns a
 * list of layers, ancestors before heirs, each pairing a file with the name that its faults should
 * show. Description wraps such a list: a single setting is looked up from the youngest layer back,
 * while tables and lists are built from the oldest layer forward.
 */
#include "bake/models/description.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/baker.h"

namespace bake {
namespace {

constexpr int MAX_GATHERED_FILES = 200;

class ModelGatherer {
public:
    explicit ModelGatherer(const Sources& sources) : sources(sources) {}

    Document Gather(const std::string& name) {
        // The trail holds only the models that are still being gathered, so attaching one model
        // twice is fine, while a chain such as a -> b -> a is a fault. The name is pushed before
        // the throw so that the message shows the closed loop.
        const bool isCycle = std::ranges::count(trail, name) > 0;
        trail.push_back(name);
        if (isCycle) throw Fault("", fmt::format("models build on each other: {}", fmt::join(trail, " -> ")));
        if (++fileCount > MAX_GATHERED_FILES) throw Fault("", "built from too many models");

        Document file = sources.Read(name);
        const std::string place = trail.size() > 1 ? name : "";
        const Field root(file, place);
        Document layers = root["extends"] ? GatherNamed(root["extends"]) : Document::array();
        for (size_t index = 0; const Field& attachment : root["attach"].Items()) {
            Document attached = GatherNamed(attachment["model"]);
            file["attach"][index++]["model"] = std::move(attached);
        }
        layers.push_back({{"place", place}, {"file", std::move(file)}});
        trail.pop_back();
        return layers;
    }

private:
    Document GatherNamed(const Field& reference) {
        const std::string name = reference.Text();
        if (!std::ranges::binary_search(sources.Names(), name)) reference.Fail(fmt::format("no model \"{}\"", name));
        return Gather(name);
    }

    const Sources& sources;
    std::vector<std::string> trail;
    int fileCount = 0;
};

}  // namespace

Document GatherModel(const Sources& sources, const std::string& name) {
    return ModelGatherer(sources).Gather(name);
}

Description::Description(const Field& gathered) {
    for (const Field& layer : gathered.Items()) {
        layers.push_back(layer["file"].KnownAs(layer["place"].Text()));
        layers.back().Allow({"extends", "without", "plan", "triangles", "grid", "scale", "offset", "palette", "bones",
                             "parts", "extras", "attach", "blendShapes"});
    }
}

Field Description::Setting(const std::string& key) const {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if ((*layer)[key]) return (*layer)[key];
    }
    // Hands back the youngest file's absent field, so that callers can apply a fallback. This
    // needs at least one layer, which GatherModel always provides.
    return layers.back()[key];
}

std::vector<std::pair<std::string, Field>> Description::Table(const std::string& key) const {
    std::vector<std::pair<std::string, Field>> table;
    for (const Field& layer : layers) {
        for (const auto& member : layer[key].Members()) {
            // A replaced member keeps the position of the older one; new names go to the end.
            const auto older = std::ranges::find(table, member.first, &std::pair<std::string, Field>::first);
            if (older == table.end()) {
                table.push_back(member);
            } else {
                *older = member;
            }
        }
    }
    return table;
}

std::vector<Field> Description::Items(const std::string& key) const {
    std::vector<Field> items;
    for (const Field& layer : layers) {
        // Removal comes before this layer's own items are added, so a file can drop an inherited
        // item and supply another of the same name.
        for (const Field& unwanted : layer["without"].Items()) {
            std::erase_if(items, [&](const Field& item) { return item["name"].TextOr("") == unwanted.Text(); });
        }
        std::ranges::copy(layer[key].Items(), std::back_inserter(items));
    }
    return items;
}

}  // namespace bake
