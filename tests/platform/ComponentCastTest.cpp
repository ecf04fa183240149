#include <gtest/gtest.h>

#include "platform/Component.h"

namespace {
struct Base : Component {};
struct Derived : Base {};
struct Unrelated : Component {};
// A second base before Component's side puts the Component part at an offset.
struct Extra {
  virtual ~Extra() = default;
  int pad[5] = {};
};
struct Mixed : Extra, Derived {};
}  // namespace

// The answers are remembered per concrete class: asking again, of another
// object of the same class, in any order, must give what dynamic_cast gives.
TEST(ComponentCastTest, AgreesWithDynamicCastForEveryClassAndEveryObject) {
  Base base;
  Derived derived, derived2;
  Unrelated unrelated;
  Mixed mixed, mixed2;
  Component* objects[] = {&base, &derived, &unrelated, &mixed, &derived2, &mixed2};
  for (int round = 0; round < 2; ++round) {
    for (Component* c : objects) {
      SCOPED_TRACE(typeid(*c).name());
      EXPECT_EQ(ComponentCast<Base>(c), dynamic_cast<Base*>(c));
      EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c));
      EXPECT_EQ(ComponentCast<Unrelated>(c), dynamic_cast<Unrelated*>(c));
      EXPECT_EQ(ComponentCast<Mixed>(c), dynamic_cast<Mixed*>(c));
      EXPECT_EQ(ComponentCast<const Derived>(c), dynamic_cast<const Derived*>(c));
    }
  }
  // The Mixed object's Derived part is not at the Component pointer's address only by chance.
  EXPECT_EQ(static_cast<Component*>(ComponentCast<Mixed>(static_cast<Component*>(&mixed2))), &mixed2);
  EXPECT_EQ(ComponentCast<Base>(nullptr), nullptr);
}
