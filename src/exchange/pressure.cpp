#include "exchange/pressure.h"

#include <cmath>

namespace vont {
namespace {

constexpr double kSalinity = 35.0;  // practical salinity of standard seawater
constexpr double kPi = 3.14159265358979323846;

// Density (kg/m3) at the surface at 0 degrees C, UNESCO 1983.
double SurfaceDensity() {
  const double s = kSalinity;
  const double pureWater = 999.842594;
  return pureWater + 8.24493e-1 * s - 5.72466e-3 * s * std::sqrt(s) + 4.8314e-4 * s * s;
}

// Secant bulk modulus (bar) at 0 degrees C and a pressure in bar, UNESCO 1983.
double BulkModulus(double bar) {
  const double s = kSalinity, s15 = s * std::sqrt(s);
  const double k0 = 19652.21 + 54.6746 * s + 7.944e-2 * s15;
  const double a = 3.239908 + 2.2838e-3 * s + 1.91075e-4 * s15;
  const double b = 8.50935e-5 - 9.9348e-7 * s;
  return k0 + a * bar + b * bar * bar;
}

// Specific volume (m3/kg) at a pressure in dbar.
double SpecificVolume(double dbar) {
  const double bar = dbar / 10;
  return (1 - bar / BulkModulus(bar)) / SurfaceDensity();
}

// Specific enthalpy (J/kg) gained from the surface to a pressure in dbar: the integral of the
// specific volume over pressure in Pa, by 8-point Gauss-Legendre (the integrand is smooth).
double Enthalpy(double dbar) {
  static constexpr double kNodes[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                       0.9602898564975363};
  static constexpr double kWeights[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                         0.1012285362903763};
  double half = dbar / 2, sum = 0;
  for (int i = 0; i < 4; ++i)
    sum += kWeights[i] * (SpecificVolume(half * (1 - kNodes[i])) + SpecificVolume(half * (1 + kNodes[i])));
  return sum * half * 1e4;  // dbar to Pa
}

}  // namespace

double PressureFromDepth(double depthMetres, double latitudeDegrees) {
  const double z = -depthMetres;  // height, negative below the surface
  const double sin2 = std::pow(std::sin(latitudeDegrees * kPi / 180), 2);
  const double gravity = 9.780327 * (1 + (5.2792e-3 + 2.32e-5 * sin2) * sin2);
  const double gamma = 2.26e-7;  // the fall of gravity with height, 1/m
  const double geopotential = -gravity * (z - 0.5 * gamma * z * z);
  // Newton's method on enthalpy(p) = geopotential; d enthalpy / dp is the specific volume.
  double p = depthMetres;
  for (int i = 0; i < 6; ++i) p -= (Enthalpy(p) - geopotential) / (SpecificVolume(p) * 1e4);
  return p;
}

}  // namespace vont
