#include "sheets.h"
Image MakeBadges(){return Image(256,256);}
