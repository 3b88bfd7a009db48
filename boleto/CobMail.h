#pragma once
// The mail component a boleto component may link to. Only the link lives
// here; sending belongs to the mail front.
#include "boleto/base/Component.h"

class TCobMail : public TComponent {
 public:
  using TComponent::TComponent;
};
