/*
 * Queues trigger changes as they are given, but finds collision changes by comparing the contacts
 * of this simulated step with those of the one before. AddSolidContact fills the current list,
 * EndSolidContacts queues the differences, and Deliver sorts and sends them. Each pair is stored
 * once, lower serial first, which lets the two sorted lists be compared.
 */
#include "engine/physics/simulation/contact_reports.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The same event from the other side: velocity and normal change sign, the point stays.
ContactReports::Report ContactReports::Report::Reversed() const {
    return {kind,
            {serials.second, serials.first},
            collision.collider,
            {first, -collision.relativeVelocity, collision.point, -collision.normal}};
}

ContactReports::Report ContactReports::OlderFirst(Kind kind, const ColliderProxy& first, const ColliderProxy& second,
                                                  Collision collision) {
    collision.collider = &second.collider;
    const Report report{kind, {first.serial, second.serial}, &first.collider, collision};
    // Contacts given as 9 with 4 and as 4 with 9 both end up under {4, 9}.
    return first.serial < second.serial ? report : report.Reversed();
}

void ContactReports::AddTrigger(const ColliderProxy& first, const ColliderProxy& second, bool isEnter) {
    pending.push_back(OlderFirst(isEnter ? Kind::TriggerEnter : Kind::TriggerExit, first, second, {}));
}

void ContactReports::AddSolidContact(const ColliderProxy& first, const ColliderProxy& second, Collision collision) {
    const Report contact = OlderFirst(Kind::CollisionEnter, first, second, collision);
    const auto place = std::ranges::lower_bound(touching, contact.serials, {}, &Report::serials);
    // A pair touching at several points is kept once, with the first point given. Inserting at the
    // lower bound keeps the list sorted, as set_difference requires.
    if (place == touching.end() || place->serials != contact.serials) touching.insert(place, contact);
}

void ContactReports::EndSolidContacts() {
    std::ranges::set_difference(wereTouching, touching, std::back_inserter(pending), {}, &Report::serials,
                                &Report::serials);
    // Ended contacts are copied from the last step and still say enter. They are relabelled before
    // the new ones are added, which would otherwise become exits too.
    for (Report& report : pending) {
        if (report.kind == Kind::CollisionEnter) report.kind = Kind::CollisionExit;
    }
    std::ranges::set_difference(touching, wereTouching, std::back_inserter(pending), {}, &Report::serials,
                                &Report::serials);
    // This step's contacts become what the next one is compared with.
    std::swap(touching, wereTouching);
    touching.clear();
}

void ContactReports::Deliver() {
    // Kinds compare in the order of their declaration, so reordering the enum changes the order of
    // delivery.
    std::ranges::sort(pending, {}, [](const Report& report) { return std::pair(report.kind, report.serials); });
    for (const Report& report : pending) {
        // A component told earlier may have switched a collider off or on again. Its serial then
        // differs, and the reports from its former time are dropped.
        const bool areBothStillOn = PhysicsWorld::SerialOf(report.first) == report.serials.first &&
                                    PhysicsWorld::SerialOf(report.collision.collider) == report.serials.second;
        if (!areBothStillOn) continue;
        TellFirst(report);
        TellFirst(report.Reversed());
    }
    pending.clear();
}

void ContactReports::TellFirst(const Report& report) {
    const auto tell = [&](SceneObject& object) {
        if (report.kind == Kind::TriggerEnter || report.kind == Kind::TriggerExit) {
            object.SendTrigger(*report.collision.collider, report.kind == Kind::TriggerEnter);
        } else {
            object.SendCollision(report.collision, report.kind == Kind::CollisionEnter);
        }
    };
    SceneObject& object = report.first->Owner();
    const Handle<Body> body = PhysicsWorld::BodyOf(*report.first);
    tell(object);
    // A body on the collider's own object has already heard it.
    if (body && &body->Owner() != &object) tell(body->Owner());
}

}  // namespace engine
