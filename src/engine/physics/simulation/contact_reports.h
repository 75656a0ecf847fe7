#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/collision.h"

namespace engine {

struct ColliderProxy;

// Gathers what began and ended in a physics step, and tells the components once the step is over. Exits come before
// enters, and within each the older colliders come first, so that the order is the same in every run.
class ContactReports {
public:
    void AddTrigger(const ColliderProxy& first, const ColliderProxy& second, bool isEnter);
    // Every solid contact of a simulated step, as `first` sees it; then EndSolidContacts, which finds the changes.
    void AddSolidContact(const ColliderProxy& first, const ColliderProxy& second, Collision collision);
    void EndSolidContacts();

    void Deliver();

private:
    enum class Kind { TriggerExit, CollisionExit, TriggerEnter, CollisionEnter };

    struct Report {
        Kind kind;
        std::pair<std::uint64_t, std::uint64_t> serials;
        Handle<Collider> first;
        Collision collision;  // as the first sees it

        Report Reversed() const;
    };

    static Report OlderFirst(Kind kind, const ColliderProxy& first, const ColliderProxy& second, Collision collision);
    static void TellFirst(const Report& report);

    std::vector<Report> pending;
    std::vector<Report> touching, wereTouching;  // sorted by their serials
};

}  // namespace engine
