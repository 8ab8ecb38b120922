#include "results/badges.h"

#include "engine/comments.h"
#include "engine/shared_assets.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "game/game_globals.h"
#include "results/scores.h"

namespace {

constexpr int BadgeCommentKind = 1;

// The engine keeps no badge descriptions, so the line names the badge by its number.
std::string BadgeComment(int n) {
  const std::string title = n >= 0 && n < int(BadgeT.size()) ? BadgeT[std::size_t(n)] : "";
  return title + " : Badge " + Str(n) + " earned!";
}

}  // namespace

int GiveBadge(int n) {
  Mybadges = SetFlag(Mybadges, n, 1);
  AddComment(BadgeComment(n), BadgeCommentKind);
  // Played whatever the effect volume, silently at 0; a jingle that failed to load plays nothing.
  if (BadgeGet != 0) PlayOnEffectPool(BadgeGet, 1, 0, 1);
  return 0;
}
