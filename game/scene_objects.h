// The small records of the scene: smoke puffs of the train and scenery bushes.
#pragma once

// The common base of the scene's records. Unless a type compares otherwise, a record is equal
// only to itself, so removing one from a list removes exactly that one.
struct SceneObject {
  virtual ~SceneObject() = default;
  virtual int Compare(const SceneObject* other) const;
};

// One smoke puff.
struct oke : SceneObject {
  float x = 0, y = 0;  // top-left corner in design units
  int n = 0;           // frame of gfx, 32..44
  float r = 0;         // rotation in degrees
  float gy = 0;        // rise per pass
  float s = 0;         // scale, both axes
  float alp = 0;       // alpha
};

// One scenery bush.
struct een : SceneObject {
  float x = 0, y = 0;  // top-left corner in design units
  int n = 0;           // frame of bush, 0..3
  float r = 0;         // rotation in degrees
  float s = 0;         // scale, both axes
  int d = 0;           // brightness: tinted (d / 4, d, d / 4)
  int fore = 0;        // depth layer 1 (farthest) .. 8 (nearest)

  // Back to front: negative when this bush lies farther back than another; 1 for anything else.
  int Compare(const SceneObject* other) const override;
};
