#include "sheets.h"
Image MakeBridgeSheet(){return Image(256,256);}
