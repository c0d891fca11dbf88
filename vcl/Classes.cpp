/*
 * Keeps the ownership tree: a component joins its owner's list when constructed and leaves it when
 * destroyed, so either of the two may be deleted first.
 */
#include "Classes.h"

#include "PropertyTable.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
    if (owner_ != nullptr) {
        owner_->components_.push_back(this);
    }
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_ != nullptr) {
        auto& siblings = owner_->components_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TComponent::DestroyComponents() {
    // Each delete shortens the list, so no iterator is held across it.
    while (!components_.empty()) {
        delete components_.back(); // its destructor removes it from the list
    }
}

constinit const PropertyTable TComponent::Properties{nullptr, {}};
