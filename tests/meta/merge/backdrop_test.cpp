#include "engine/input/screen.h"
#include "game_support/screen_pictures.h"
#include "meta/merge/board_test.h"
#include "world/road/custom_generator.h"

namespace game {

class Backdrop : public BoardTest {};

// Each layer of a world's sky and its ground, drawn alone, reaches every column of the window, as it is resized from a
// landscape window through the phones to a tablet.
TEST_F(Backdrop, EveryWorldsSkyAndGroundCoverTheWholeWindowAtEveryShape) {
    const int states = static_cast<int>(CustomGenerator::GetBranch(1).states.size());
    for (int state = 0; state < states; ++state) {
        OpenBoard({state, 0}, {});
        SceneObject& scenery = *Handle(Board().Owner().Find("Scenery/board(Clone)"));
        // The best unit on its stand stands in front of the sky; it is put away with the sky and the ground.
        std::vector<SceneObject*> layers = {Board().Owner().Find("Scenery/Stand")};
        for (const char* part : {"Sky", "Land"}) {
            std::ranges::copy(scenery.Find(part)->Children(), std::back_inserter(layers));
        }
        for (const Vector2Int& shape : WINDOW_SHAPES) {
            Screen::Resize(shape.x, shape.y);
            Step(2);
            const Image bare = PictureWithout(layers);
            for (const char* name : {"Sky/Horizon", "Sky/Zenith", "Sky/Far", "Sky/Near", "Land/Ground"}) {
                SceneObject* layer = scenery.Find(name);
                std::vector<SceneObject*> others = layers;
                std::erase(others, layer);
                const std::string covered = BareColumns(ColumnsThatDiffer(PictureWithout(others), bare));
                EXPECT_EQ(covered, "") << scenery.Name() << " of state " << state << " at " << ShapeName(shape) << ": "
                                       << name << " leaves bare columns";
            }
        }
    }
}

}  // namespace game
