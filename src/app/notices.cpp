/*
 * Turns each trouble that the save store reports into a copy of the notice object, which carries
 * the sentence and removes itself.
 */
#include "app/notices.h"

#include "engine/loop/application.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "engine/ui/text/label.h"

namespace app {
namespace {

using namespace engine;

constexpr float NOTICE_SECONDS = 10.0f;

void ShowNotice(const std::string& sentence) {
    if (const SceneObject* original = Resources::Load<SceneObject>("notice")) {
        SceneObject& notice = Instantiate(*original);
        // The copy has to outlast a scene change, so its end comes from the timed Destroy below.
        Scenes::KeepAcrossLoads(notice);
        Handle(notice.GetComponentInChildren<Label>())->SetText(sentence);
        Destroy(notice, NOTICE_SECONDS);
    }
}

}  // namespace

void ShowSaveTroubles() {
    Store::OnTrouble().Add(Application::Lifetime(),
                           [](StoreTrouble, const std::string& sentence) { ShowNotice(sentence); });
}

}  // namespace app
