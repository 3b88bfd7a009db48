/*
 * Keeps an ownership tree and a two-way list of removal notices between components. The
 * constructor registers with the owner, which gets opInsert. The destructor first sends every
 * removal notice through Destroying, then deletes owned components from the back; each one's own
 * destructor takes it out of this list. Last, it leaves its own owner's list.
 */
#include "boleto/base/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  // Free what this component still owns, newest first.
  while (!fComponents.empty()) delete fComponents.back();
  if (fOwner) fOwner->RemoveComponent(this);
}

void TComponent::Destroying() {
  if (fDestroying) return;
  fDestroying = true;
  // Tell every component that asked to know; each may clear its link to us.
  while (!fFreeNotifies.empty()) {
    TComponent* other = fFreeNotifies.back();
    fFreeNotifies.pop_back();
    // The other side drops us from its list before it is notified, so its own later destruction
    // never calls back into this object while it is being torn down.
    other->DropNotifier(this);
    other->Notification(this, opRemove);
  }
  if (fOwner) fOwner->Notification(this, opRemove);
}

void TComponent::InsertComponent(TComponent* AComponent) {
  AComponent->fOwner = this;
  fComponents.push_back(AComponent);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  auto it = std::find(fComponents.begin(), fComponents.end(), AComponent);
  if (it != fComponents.end()) fComponents.erase(it);
  AComponent->fOwner = nullptr;
}

void TComponent::FreeNotification(TComponent* AComponent) {
  // Null and self are ignored. The find checks keep each pair listed once on both sides, so
  // repeated calls add nothing and one removal notice goes each way.
  if (!AComponent || AComponent == this) return;
  if (std::find(fFreeNotifies.begin(), fFreeNotifies.end(), AComponent) == fFreeNotifies.end())
    fFreeNotifies.push_back(AComponent);
  if (std::find(AComponent->fFreeNotifies.begin(), AComponent->fFreeNotifies.end(), this) ==
      AComponent->fFreeNotifies.end())
    AComponent->fFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  DropNotifier(AComponent);
  AComponent->DropNotifier(this);
}

void TComponent::DropNotifier(TComponent* AComponent) {
  auto it = std::find(fFreeNotifies.begin(), fFreeNotifies.end(), AComponent);
  if (it != fFreeNotifies.end()) fFreeNotifies.erase(it);
}

void TComponent::Notification(TComponent*, TOperation) {}
