/*
 * Pictures models in a studio, either as two still views side by side or as a strip of animation
 * frames, and adds the results to a contact sheet. Each public function turns its request into
 * model paths, then calls TwoViewsOf or StripOf for each. The studio holds one subject whose mesh
 * is swapped, so a model must be shot before the next is shown.
 */
#include "workbench/gallery/model_pictures.h"

#include <fmt/format.h>

#include <charconv>
#include <set>

#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/object_document.h"
#include "engine/text/format.h"
#include "harness/gallery/road_level.h"
#include "workbench/gallery/studio.h"

namespace workbench {

using namespace engine;

namespace {

constexpr ViewAngle FROM_THE_FRONT;
constexpr ViewAngle AS_IN_THE_GAME{.pitch = 50.f, .yaw = -25.f};
constexpr ViewAngle FROM_THE_SIDE{.pitch = 16.f, .yaw = 242.f};
constexpr float STILL_FILL = 0.8f;
// Less than STILL_FILL because the framing measures the model at rest, and a moving pose can reach
// beyond that.
constexpr float MOVING_FILL = 0.56f;
constexpr int STRIP_FRAMES = 8;
constexpr float RUNNING_SPEED = 8.f;

// The path captions the front view, and the triangle count and bounds caption the other. With no
// gap the two read as one picture, twice as wide as a single shot.
Image TwoViewsOf(Studio& studio, const std::string& path) {
    const ModelData& model = studio.Show(path).Data();
    const Vector3 size = model.boundsMax - model.boundsMin;
    const std::string figures =
        fmt::format("{} triangles   {:.1f} x {:.1f} x {:.1f}", model.TriangleCount(), size.x, size.y, size.z);
    const std::array views = {studio.Shoot(FROM_THE_FRONT, STILL_FILL, path),
                              studio.Shoot(AS_IN_THE_GAME, STILL_FILL, figures)};
    return Tiled(views, 2, 0);
}

// Puts an underscore before each capital but a leading one, so "SeaLion" becomes "sea_lion". The
// result is used in model paths and template folders.
std::string SnakeCased(std::string_view name) {
    std::string result;
    for (const unsigned char letter : name) {
        if (std::isupper(letter) && !result.empty()) result += '_';
        result += static_cast<char>(std::tolower(letter));
    }
    return result;
}

// Expects the animator to sit on the studio's current subject, since Shoot pictures whatever that
// shows.
Image StripOf(Studio& studio, Animator& animator, std::string_view name) {
    const bool isMoving = name == "Move";
    // "Move" is a name of the request only: it plays "Movement" with Speed at 8, while "Movement"
    // itself is played at 0.
    const AnimationId state = isMoving ? "Movement" : name;
    // Checked before any frame is shot, so an unknown state or a missing controller ends the
    // request with the name the user typed.
    if (!animator.Controller() || !animator.Controller()->FindState(state)) {
        throw std::runtime_error(fmt::format("the model has no state \"{}\"", name));
    }
    animator.SetFloat("Speed", isMoving ? RUNNING_SPEED : 0.f);
    std::vector<Image> frames;
    for (int frame = 0; frame < STRIP_FRAMES; ++frame) {
        // Starts the state anew at 0, 1/8, 2/8 and so on to 7/8. The end is left out, as in a
        // looping clip it would repeat the first frame.
        animator.Play(state, static_cast<float>(frame) / STRIP_FRAMES);
        // Advancing by zero keeps the chosen point in the clip; the pose is then applied before
        // Shoot draws it.
        animator.Advance(0.f);
        animator.ApplyPose();
        // The caption is set for every frame, because the label would otherwise keep the name from
        // the first.
        frames.push_back(studio.Shoot(FROM_THE_SIDE, MOVING_FILL, frame == 0 ? name : "").Halved());
    }
    return Tiled(frames, STRIP_FRAMES, 0);
}

// The prey and hunters that the templates of a state's levels show.
std::set<std::string> AnimalsOf(const std::string& state) {
    std::set<std::string> animals;
    for (const ResourceFile* file : Resources::List("templates", fmt::format("states/{}/", state))) {
        if (!file->File(".json") || IsAbstractDocument(*file)) continue;
        const SceneObject* root = Resources::LoadTemplate(file->Path());
        if (!root) continue;
        // Inactive children count too, so an animal that its template keeps hidden is still found.
        for (const ModelRenderer* renderer : root->GetComponentsInChildren<ModelRenderer>(Include::Inactive)) {
            const std::string path = renderer->SharedMesh() ? renderer->SharedMesh()->Path() : "";
            if (path.starts_with("prey/") || path.starts_with("hunters/")) animals.insert(path);
        }
    }
    return animals;
}

}  // namespace

void PictureModels(ContactSheet& sheet, std::string_view prefixes) {
    Studio studio;
    for (const std::string_view prefix : Split(prefixes, ',')) {
        for (const ResourceFile* file : Resources::List(Mesh::FOLDER, prefix)) {
            // The folder lists other files as well; only those with the model extension are
            // pictured.
            if (file->File(ModelData::EXTENSION)) sheet.Add(file->Path(), TwoViewsOf(studio, file->Path()));
        }
    }
}

void PictureHeroes(ContactSheet& sheet) {
    const std::vector<harness::RoadLevel> levels = harness::RoadLevel::All();
    Studio studio;
    for (const harness::RoadLevel& level : levels) {
        const std::string state = EnumName(level.state);
        // A state has several levels, but its creature is pictured once, at chunk 0.
        if (level.chunkIndex == 0) sheet.Add(state, TwoViewsOf(studio, "creatures/" + SnakeCased(state)));
    }
}

void PictureRoad(ContactSheet& sheet, std::string_view request) {
    int count = 6;
    // An empty request keeps the 6. Otherwise the text must start with a number of at least 1, so
    // "road:0" and "road:x" both throw.
    if (!request.empty() &&
        (std::from_chars(request.data(), request.data() + request.size(), count).ec != std::errc() || count < 1)) {
        throw std::runtime_error(fmt::format("expected road:COUNT, not road:{}", request));
    }
    std::vector<harness::RoadLevel> firsts;
    for (const harness::RoadLevel& level : harness::RoadLevel::All()) {
        if (level.chunkIndex == 0 && std::ssize(firsts) < count) firsts.push_back(level);
    }
    Studio studio;
    std::set<std::string> shown;
    for (const harness::RoadLevel& level : firsts) {
        const std::string state = SnakeCased(EnumName(level.state));
        sheet.Add(EnumName(level.state), TwoViewsOf(studio, "creatures/" + state));
        for (const std::string& animal : AnimalsOf(state)) {
            // The set spans all the states, so an animal appears after the first creature whose
            // levels have it and not again.
            if (shown.insert(animal).second) sheet.Add(animal, TwoViewsOf(studio, animal));
        }
    }
}

void PictureClips(ContactSheet& sheet, std::string_view request) {
    const auto pieces = Split(request, ':');
    if (pieces.size() < 2) throw std::runtime_error("expected clips:MODEL:STATE");
    Studio studio;
    for (const std::string_view model : Split(pieces[0], ',')) {
        const ModelRenderer& renderer = studio.Show(model);
        // Show returns the same renderer for each model, so later models reuse the animator added
        // for the first and only its controller changes.
        Animator& animator = renderer.Owner().GetOrAddComponent<Animator>();
        // A third piece of the request names the controller for all the listed models; without it
        // each model uses its own body plan.
        animator.SetController(
            Resources::Load<AnimationController>(pieces.size() > 2 ? pieces[2] : renderer.Data().bodyPlan));
        for (const std::string_view state : Split(pieces[1], ',')) {
            sheet.Add(fmt::format("{}_{}", model, state), StripOf(studio, animator, state));
        }
    }
}

}  // namespace workbench
