/*
 * Gathers the faults of the content by loading it and listening to the log. Run goes through the
 * resource files, CheckFile picks a loader or a check by folder, and ValidateTree has the
 * components of templates and scenes check themselves. The report's fault list is filled by the
 * log listener alone, so a problem is reported only if it reaches the log as an error. The trees
 * also record which classes they use, and the list of unused classes is made from that record at
 * the end.
 */
#include "harness/check/content_check.h"

#include <set>

#include <nlohmann/json.hpp>

#include "bake/models/model_baker.h"
#include "bake/sounds/sound_baker.h"
#include "bake/sources.h"
#include "core/game.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/object_document.h"
#include "harness/bot/peek.h"
#include "harness/check/config_check.h"

namespace harness {

using namespace game;

namespace {

class ContentChecker : public Object {
public:
    ContentReport Run(std::string_view prefix) {
        // Subscribed before anything is read, so that errors from loading the texts are reported
        // too.
        Log::OnMessage.Add(this, &ContentChecker::Log_OnMessage);
        // Without this file the table stays null, contains() is false for it, and RequireText then
        // faults every key that is not empty.
        if (const ResourceFile* english = Resources::Find("texts", "en")) english->ReadJson(texts);
        for (const ResourceFile* file : Resources::List({}, prefix)) {
            ++report.fileCount;
            Guarded([&] { CheckFile(*file); });
        }
        Resources::ForEachAsset([](const Asset& asset, const std::string& origin) {
            Faults faults(origin);
            Guarded([&] { asset.Validate(faults); });
        });
        // Has to follow the loop over the files: usedClasses is complete only once their trees
        // have gone through ValidateTree. With a prefix, classes used only outside it are listed
        // as well.
        ListUnusedClasses();
        return std::move(report);
    }

private:
    void Log_OnMessage(LogLevel level, const std::string& message) {
        // insert() tells whether the message is new, so one logged three times gives one entry.
        if (IsError(level) && seenFaults.insert(message).second) report.faults.push_back(message);
    }

    void CheckFile(const ResourceFile& file) {
        if (file.File(".json") && IsAbstractDocument(file)) return;
        // Comes before the loaders, so that a file explained here does not also get their vaguer
        // error.
        if (ExplainUnbaked(file)) return;
        if (file.Folder() == "templates") {
            ValidateTree(*Resources::LoadTemplate(file.Path()), file);
        } else if (file.Folder() == "scenes") {
            CheckScene(file);
        } else if (file.Folder() == Asset::FOLDER) {
            Resources::Load<Asset>(file.Path());
        } else if (file.Folder() == "config") {
            CheckConfig(file);
        } else {
            CheckAsset(file);
        }
    }

    // A description that the build could not bake has no output, so its loader could only say that. The baker
    // says why, with the place in the file.
    static bool ExplainUnbaked(const ResourceFile& file) {
        static const bake::ModelBaker models;
        static const bake::SoundBaker sounds;
        for (const bake::Baker* baker : std::initializer_list<const bake::Baker*>{&models, &sounds}) {
            const std::filesystem::path* source = file.File(".json");
            if (!source || file.Folder() != baker->Folder() || file.File(baker->Extension())) continue;
            std::filesystem::path folder = *source;
            // Climbs once for the file name and once for each slash of the path. "models/a/b" has
            // two slashes, so three steps lead from the .json to the folder that holds models/.
            for (size_t level = 0; level <= static_cast<size_t>(std::ranges::count(file.Path(), '/')); ++level) {
                folder = folder.parent_path();
            }
            try {
                const std::string description = baker->Describe(bake::Sources(folder), file.Path());
                if (description.empty()) return true;
                // Baked only for the exception it may throw; the result is dropped. If nothing is
                // thrown, the file goes on to its normal check.
                baker->Bake(description);
            } catch (const std::exception& error) {
                file.Fault(error.what());
                return true;
            }
        }
        return false;
    }

    void CheckScene(const ResourceFile& file) {
        const Json document = ExpandDocument(file);
        ObjectBuilder builder;
        const std::unique_ptr<SceneObject> top = builder.CreateDetached(document, file.Path());
        builder.ReadFields();
        if (!top->Components().empty()) file.Fault("a scene has no components of its own; put them on its children");
        ValidateTree(*top, file);
    }

    static void CheckAsset(const ResourceFile& file) {
        const auto isLoader = [&](const ClassInfo* type) { return type->construct && type->folder == file.Folder(); };
        const std::vector<const ClassInfo*> classes = ClassInfo::All();
        // Loads only when exactly one constructible class claims the folder. With none or several
        // there is no telling which class the file is for.
        if (std::ranges::count_if(classes, isLoader) == 1)
            Resources::LoadAsset(**std::ranges::find_if(classes, isLoader), file.Path());
    }

    void ValidateTree(const SceneObject& root, const ResourceFile& file) {
        for (const Component* component : root.GetComponentsInChildren<Component>(Include::Inactive)) {
            // Base classes count as used too, so a class that appears only through its subclasses
            // is not listed.
            for (const ClassInfo* type = component->Class(); type; type = type->base) usedClasses.insert(type);
            Faults faults(fmt::format("{}: {}.{}", file.Label(), component->Owner().Path(), component->Class()->name));
            Guarded([&] { component->Validate(faults); });
            if (component->Class()->IsA("LocalizationItemRichText"))
                RequireText(Peek<std::string>(*component, "key"), faults);
        }
    }

    void RequireText(const std::string& key, Faults& faults) const {
        // An empty key passes, as a label without a text.
        faults.Require(key.empty() || texts.contains(key), fmt::format("texts/en.json has no \"{}\"", key));
    }

    void ListUnusedClasses() {
        for (const ClassInfo* type : ClassInfo::All()) {
            // Leaves out classes that cannot be constructed and those whose names end in '>', as
            // template instances do.
            const bool isAuthorable = type->construct && type->IsA("Component") && !type->name.ends_with('>');
            const bool isUsed = usedClasses.contains(type) || type->IsAddedByCode();
            if (isAuthorable && !isUsed) report.unusedClasses.emplace_back(type->name);
        }
    }

    ContentReport report;
    Json texts;
    std::set<std::string> seenFaults;
    std::set<const ClassInfo*> usedClasses;
};

}  // namespace

ContentReport CheckContent(std::string_view prefix) {
    return ContentChecker().Run(prefix);
}

}  // namespace harness
