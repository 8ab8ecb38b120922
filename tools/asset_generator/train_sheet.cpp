#include "sheets.h"
Image MakeTrain(){return Image(512,32);}
