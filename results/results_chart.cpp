// Stands in until the results chart exists: it draws nothing.
#include "results/results_chart.h"

int Graph(int, int, int, int) { return 0; }
