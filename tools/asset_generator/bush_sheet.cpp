#include "sheets.h"
Image MakeBushes(){return Image(256,64);}
