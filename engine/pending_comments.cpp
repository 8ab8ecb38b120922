// Stands in until the comment overlay exists: comments are dropped.
#include "engine/comments.h"

void AddComment(const std::string&, int) {}
