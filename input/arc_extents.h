// How far an arc reaches from its start point along the two axes.
#pragma once
#include <cstdint>

void CorrectArcCentre(double incFirst, double incSecond, double* centreFirst, double* centreSecond);

void ArcExtents(int32_t clockwise, double incFirst, double incSecond, double centreFirst,
                double centreSecond, double* maxOffFirst, double* minOffFirst, double* maxOffSecond,
                double* minOffSecond);
