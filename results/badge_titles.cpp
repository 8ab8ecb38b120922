/*
 * Defines the badge title list, left empty, so badge lines show numbers.
 */
#include "results/badge_titles.h"

std::vector<std::string> BadgeT;
