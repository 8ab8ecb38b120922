#include "sheets.h"
Image MakeWendlemarLogo(){return Image(256,128);} Image MakeBrimquayLogo(){return Image(256,128);}
