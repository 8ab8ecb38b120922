// Stands in until the results file exists.
#include "results/results_file.h"

int LoadScores() { return 0; }
int SaveScores() { return 0; }
