/*
 * Orders scene records: by address unless a type overrides it, and bushes by depth layer, so a
 * sort draws back to front.
 */
#include "game/scene_objects.h"

#include <functional>

int SceneObject::Compare(const SceneObject* other) const {
  if (other == this) return 0;
  return std::less<const SceneObject*>()(this, other) ? -1 : 1;
}

int een::Compare(const SceneObject* other) const {
  const een* bush = dynamic_cast<const een*>(other);
  return bush ? fore - bush->fore : 1;
}
