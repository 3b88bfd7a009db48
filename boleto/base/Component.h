#pragma once
// Component base: an owner that frees what it owns, a name, and removal
// notices between components that refer to each other.
//
// Ownership: a component created with an owner is freed by that owner's
// destructor unless it was freed before (it then leaves the owner's list).
// Owned components are freed in the reverse order of their creation.
//
// Removal notices: A.FreeNotification(B) asks that B be told, through
// B->Notification(A, opRemove), when A goes away (and A when B goes away).
// An owner is always told when one of its components goes away. A component
// that holds a link to another clears it in Notification, comparing the
// departing pointer with the one it holds.
#include <QString>
#include <vector>

class TComponent {
 public:
  enum TOperation { opInsert, opRemove };

  explicit TComponent(TComponent* AOwner = nullptr);
  virtual ~TComponent();

  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return fOwner; }
  const QString& Name() const { return fName; }
  void SetName(const QString& AName) { fName = AName; }
  bool IsSubComponent() const { return fSubComponent; }
  void SetSubComponent(bool AValue) { fSubComponent = AValue; }

  int ComponentCount() const { return static_cast<int>(fComponents.size()); }
  TComponent* Components(int AIndex) const { return fComponents.at(AIndex); }

  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

 protected:
  virtual void Notification(TComponent* AComponent, TOperation Operation);

  // Called first by a destructor that must send its removal notices while
  // the object is still whole; the base destructor then sends none again.
  void Destroying();

 private:
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  void DropNotifier(TComponent* AComponent);

  TComponent* fOwner = nullptr;
  QString fName;
  bool fSubComponent = false;
  bool fDestroying = false;
  std::vector<TComponent*> fComponents;
  std::vector<TComponent*> fFreeNotifies;
};
