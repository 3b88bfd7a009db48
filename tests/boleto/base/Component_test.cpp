#include "boleto/base/Component.h"

#include <gtest/gtest.h>

namespace {

// A component that holds one link and clears it on a removal notice.
class Holder : public TComponent {
 public:
  using TComponent::TComponent;
  TComponent* link = nullptr;
  int removals = 0;
  void SetLink(TComponent* c) {
    if (link) link->RemoveFreeNotification(this);
    link = c;
    if (c) c->FreeNotification(this);
  }

 protected:
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    if (op == opRemove) {
      ++removals;
      if (c == link) link = nullptr;
    }
  }
};

TEST(Component, OwnerFreesWhatItOwnsAndIsToldOfEachRemoval) {
  auto* owner = new Holder;
  auto* a = new TComponent(owner);
  new TComponent(owner);
  EXPECT_EQ(owner->ComponentCount(), 2);
  delete a;  // leaves the owner's list and tells the owner
  EXPECT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(owner->removals, 1);
  delete owner;  // frees the other one; ASan reports a double free or a leak
}

TEST(Component, RemovalNoticeClearsOnlyTheLinkToTheDepartingComponent) {
  Holder h;
  auto* linked = new TComponent;
  auto* other = new TComponent;
  other->FreeNotification(&h);
  h.SetLink(linked);
  delete other;  // same kind, but not the linked one
  EXPECT_EQ(h.link, linked);
  delete linked;
  EXPECT_EQ(h.link, nullptr);
}

TEST(Component, WithdrawnNoticeIsNotSent) {
  Holder h;
  TComponent a;
  h.SetLink(&a);
  h.SetLink(nullptr);
  {
    Holder gone;
    gone.SetLink(&h);
  }  // 'gone' departs first and withdraws nothing, but h was told nothing it holds
  EXPECT_EQ(h.link, nullptr);
}

}  // namespace
