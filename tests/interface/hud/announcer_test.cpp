#include <map>
#include <set>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "game_support/arena_test.h"
#include "interface/hud/game/announcer_controller.h"
#include "interface/hud/world/base_score_canvas.h"
#include "interface/hud/world/health_bar.h"

namespace game {
namespace {

class AnnouncerTest : public ArenaTest {
protected:
    void SetUp() override { Enter("walker"); }

    // A count as the player sees it in one frame.
    struct Seen {
        std::string text;
        float fontSize = 0;
        Rect box;  // of its drawn letters and outline, in screen pixels
    };

    // The box of a graphic's drawn quads, letters and outline for a label, in screen pixels.
    static Rect DrawnBox(Graphic& graphic) {
        const Canvas& canvas = *graphic.Owner().GetComponentInParent<Canvas>();
        const Camera* camera = canvas.GetCamera();
        Vector2 min(INFINITY);
        Vector2 max(-INFINITY);
        const QuadMesh& mesh = graphic.Mesh(canvas.ScaleFactor());
        for (const QuadMesh::Piece& piece : mesh.Pieces()) {
            for (const OverlayVertex& corner : mesh.CornersOf(piece)) {
                const Vector3 inWorld(graphic.Owner().WorldMatrix() * Vector4(corner.position, 1.f));
                const Vector2 onScreen(camera ? camera->WorldToScreenPoint(inWorld) : inWorld);
                min = glm::min(min, onScreen);
                max = glm::max(max, onScreen);
            }
        }
        return Rect::FromCorners(min, max);
    }

    // The counts that are drawn now, by their element.
    static std::map<const AnnouncerElement*, Seen> SeenCounts() {
        std::map<const AnnouncerElement*, Seen> seen;
        for (Label* label : VisibleLabels()) {
            const auto* element = label->Owner().GetComponentInParent<AnnouncerElement>();
            if (element) seen[element] = {label->Text(), label->FontSize(), DrawnBox(*label)};
        }
        return seen;
    }

    // The boxes of what is seen now of the labels that follow the player, by their names.
    static std::map<std::string, Rect> SeenLabelsOverPlayer() {
        std::map<std::string, Rect> seen;
        const auto add = [&](const std::string& name, const WorldUi* label) {
            Canvas* canvas = label ? label->Owner().GetComponentInChildren<Canvas>() : nullptr;
            if (!canvas || !canvas->IsActiveAndEnabled()) return;
            for (const CanvasContents::Item& item : canvas->Items()) {
                if (!item.graphic || item.graphic->Alpha() * item.surroundings.alpha < 0.01f) continue;
                const Rect box = DrawnBox(*item.graphic);
                if (box.width <= 0 || box.height <= 0) continue;
                const auto [old, isFirst] = seen.try_emplace(name, box);
                if (!isFirst)
                    old->second = Rect::FromCorners(glm::min(box.Min(), old->second.Min()),
                                                    glm::max(box.Max(), old->second.Max()));
            }
        };
        add("the counter", RunningLevel().ScoreCanvas());
        add("the hearts", Hero().GetHealthBar());
        return seen;
    }

    void KillFood(int worth, Vector3 offset) {
        AddEnemy("still_food", Here() + offset, Format(R"("let": {{"worth": {0}}})", worth)).ForceKill();
    }
};

// Bursts of kills on one spot and beside each other, among them the "+1" beside "+1" that read "+11" and the "3" beside
// "+15" that read "3+15", and kills beside the player whose counts would rise over the counter above its head
// ("30/100+1") or the hearts above that: no count covers another or those labels. Each count rises for as long as it
// always has, by the same height, and keeps its text and size.
TEST_F(AnnouncerTest, CountsThatRiseTogetherNeverCoverEachOther) {
    struct Kill {
        float at;  // seconds
        int worth;
        Vector3 offset;
    };
    const std::vector<Kill> kills = {
        {0.f, 1, {0, 0, 1}},         {0.f, 1, {0.3f, 0, 1}},      {0.f, 1, {0.6f, 0, 1}},
        {0.f, 1, {0.3f, 0, 1.2f}},   {0.1f, 1, {0.3f, 0, 1}},     {0.2f, 1, {0.3f, 0, 1}},
        {0.3f, 3, {0, 0, 1}},        {0.3f, 15, {0.35f, 0, 1}},   {0.45f, 1, {0.3f, 0, 1}},
        {0.5f, 2, {-0.4f, 0, 1.1f}}, {0.6f, 1, {0.3f, 0, 0.8f}},  {0.6f, 1, {0.3f, 0, 0.9f}},
        {0.65f, 1, {0.3f, 0, 1}},    {0.7f, 1, {-1.f, 0, 2.5f}},  {0.75f, 2, {-1.f, 0, 3.f}},
        {0.8f, 1, {-0.8f, 0, 3.5f}}, {0.8f, 1, {-1.2f, 0, 2.2f}},
    };
    const float canvasScale =
        Scenes::FindFirst<AnnouncerController>()->Owner().GetComponentInParent<Canvas>()->ScaleFactor();

    struct Flight {
        Seen first;
        Seen last;
        int frames = 0;
    };
    std::map<const AnnouncerElement*, Flight> flights;
    std::multiset<std::string> texts;
    std::size_t next = 0;
    int mostAtOnce = 0;
    int overlaps = 0;  // pairs of counts, and counts over labels, frame by frame
    std::string firstOverlap;
    std::set<std::string> labelsSeen;  // while counts rose
    for (float time = 0; time < 2.f; time += FRAME) {
        for (; next < kills.size() && kills[next].at <= time; ++next) KillFood(kills[next].worth, kills[next].offset);
        Step();
        const auto seen = SeenCounts();
        const auto labels = SeenLabelsOverPlayer();
        for (const auto& label : labels) {
            if (!seen.empty()) labelsSeen.insert(label.first);
        }
        mostAtOnce = std::max(mostAtOnce, static_cast<int>(seen.size()));
        for (auto one = seen.begin(); one != seen.end(); ++one) {
            for (auto other = std::next(one); other != seen.end(); ++other) {
                if (!one->second.box.Overlaps(other->second.box)) continue;
                if (overlaps++ == 0)
                    firstOverlap = Format("{0} and {1} at {2} s", one->second.text, other->second.text, time);
            }
            for (const auto& [name, box] : labels) {
                if (!one->second.box.Overlaps(box)) continue;
                if (overlaps++ == 0) firstOverlap = Format("{0} and {1} at {2} s", one->second.text, name, time);
            }
            auto [flight, isNew] = flights.try_emplace(one->first, Flight{one->second, one->second});
            if (isNew) texts.insert(one->second.text);
            EXPECT_EQ(one->second.text, flight->second.first.text) << "a count changed its text as it rose";
            flight->second.last = one->second;
            ++flight->second.frames;
        }
        std::erase_if(flights, [&](const auto& flight) {
            if (seen.contains(flight.first)) return false;
            const Flight& ended = flight.second;
            EXPECT_NEAR(ended.frames * FRAME, 0.75f, 0.1f) << ended.first.text;
            EXPECT_NEAR(ended.last.box.Center().y - ended.first.box.Center().y, 150.f * canvasScale, 20.f * canvasScale)
                << ended.first.text << " did not rise as a count does";
            EXPECT_NEAR(ended.last.box.Center().x, ended.first.box.Center().x, 1.f) << ended.first.text;
            EXPECT_EQ(ended.first.fontSize, ended.first.text == "+1" ? 62.f : 95.f) << ended.first.text;
            return true;
        });
    }
    EXPECT_EQ(overlaps, 0) << "first " << firstOverlap;
    EXPECT_EQ(labelsSeen, std::set<std::string>({"the counter", "the hearts"}));
    EXPECT_TRUE(flights.empty());
    std::multiset<std::string> expected;
    for (const Kill& kill : kills) expected.insert(Format("+{0}", kill.worth));
    EXPECT_EQ(texts, expected);
    EXPECT_GE(mostAtOnce, 8);
}

}  // namespace
}  // namespace game
