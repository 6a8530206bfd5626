#include "tools/astro/sun.h"

#include <cmath>
#include <numbers>

namespace astro {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kArcsec = 1.0 / 3600.0;  // degrees

double Normalize360(double deg) {
  double x = std::fmod(deg, 360.0);
  if (x < 0) x += 360.0;
  return x;
}

// Difference a - b of two longitudes, reduced to -180 < d <= 180.
double AngleDifference(double a, double b) {
  double d = Normalize360(a - b);
  if (d > 180.0) d -= 360.0;
  return d;
}

// One periodic term of the nutation: multiples of the fundamental arguments
// D, M, M', F, Omega and the coefficient of the sine in 0.0001", with its
// secular part per Julian century.
struct NutationTerm {
  signed char d, m, mp, f, om;
  double psi, psiT;
};

constexpr NutationTerm kNutation[] = {
    {0, 0, 0, 0, 1, -171996, -174.2},
    {-2, 0, 0, 2, 2, -13187, -1.6},
    {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},
    {0, 1, 0, 0, 0, 1426, -3.4},
    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},
    {0, 0, 0, 2, 1, -386, -0.4},
    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},
    {-2, 0, 1, 0, 0, -158, 0},
    {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},
    {2, 0, 0, 0, 0, 63, 0},
    {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},
    {0, 0, -1, 0, 1, -58, -0.1},
    {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},
    {0, 0, -2, 2, 1, 46, 0},
    {2, 0, 0, 2, 2, -38, 0},
    {0, 0, 2, 2, 2, -31, 0},
    {0, 0, 2, 0, 0, 29, 0},
    {-2, 0, 1, 2, 2, 29, 0},
    {0, 0, 0, 2, 0, 26, 0},
    {-2, 0, 0, 2, 0, -22, 0},
    {0, 0, -1, 2, 1, 21, 0},
    {0, 2, 0, 0, 0, 17, -0.1},
    {2, 0, -1, 0, 1, 16, 0},
    {-2, 2, 0, 2, 2, -16, 0.1},
    {0, 1, 0, 0, 1, -15, 0},
    {-2, 0, 1, 0, 1, -13, 0},
    {0, -1, 0, 0, 1, -12, 0},
    {0, 0, 2, -2, 0, 11, 0},
    {2, 0, -1, 2, 1, -10, 0},
    {2, 0, 1, 2, 2, -8, 0},
    {0, 1, 0, 2, 2, 7, 0},
    {-2, 1, 1, 0, 0, -7, 0},
    {0, -1, 0, 2, 2, -7, 0},
    {2, 0, 0, 2, 1, -7, 0},
    {2, 0, 1, 0, 0, 6, 0},
    {-2, 0, 2, 2, 2, 6, 0},
    {-2, 0, 1, 2, 1, 6, 0},
    {2, 0, -2, 0, 1, -6, 0},
    {2, 0, 0, 0, 1, -6, 0},
    {0, -1, 1, 0, 0, 5, 0},
    {-2, -1, 0, 2, 1, -5, 0},
    {-2, 0, 0, 0, 1, -5, 0},
    {0, 0, 2, 2, 1, -5, 0},
    {-2, 0, 2, 0, 1, 4, 0},
    {-2, 1, 0, 2, 1, 4, 0},
    {0, 0, 1, -2, 0, 4, 0},
    {-1, 0, 1, 0, 0, -4, 0},
    {-2, 1, 0, 0, 0, -4, 0},
    {1, 0, 0, 0, 0, -4, 0},
    {0, 0, 1, 2, 0, 3, 0},
    {0, 0, -2, 2, 2, -3, 0},
    {-1, -1, 1, 0, 0, -3, 0},
    {0, 1, 1, 0, 0, -3, 0},
    {0, -1, 1, 2, 2, -3, 0},
    {2, -1, -1, 2, 2, -3, 0},
    {0, 0, 3, 2, 2, -3, 0},
    {2, -1, 0, 2, 2, -3, 0},
};

// Decimal year of a Julian day, close enough for the time-scale difference.
double DecimalYear(double jd) { return 2000.0 + (jd - kJ2000) / 365.2425; }

// Cubic Hermite interpolation between (x0, y0, slope d0) and (x1, y1, d1).
double Hermite(double x, double x0, double y0, double d0, double x1, double y1, double d1) {
  const double h = x1 - x0;
  const double s = (x - x0) / h;
  const double s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * y0 + (s3 - 2 * s2 + s) * h * d0 + (-2 * s3 + 3 * s2) * y1 +
         (s3 - s2) * h * d1;
}

// Long-term parabola, also used for 2050 onwards.
double DeltaTLongTerm(double y) {
  const double u = (y - 1820.0) / 100.0;
  return -20.0 + 32.0 * u * u;
}

}  // namespace

double NutationInLongitude(double jde) {
  const double t = (jde - kJ2000) / 36525.0;
  const double t2 = t * t, t3 = t2 * t;
  const double d = (297.85036 + 445267.111480 * t - 0.0019142 * t2 + t3 / 189474.0) * kDeg;
  const double m = (357.52772 + 35999.050340 * t - 0.0001603 * t2 - t3 / 300000.0) * kDeg;
  const double mp = (134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250.0) * kDeg;
  const double f = (93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270.0) * kDeg;
  const double om = (125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0) * kDeg;
  double psi = 0;  // 0.0001"
  for (const NutationTerm& n : kNutation) {
    const double arg = n.d * d + n.m * m + n.mp * mp + n.f * f + n.om * om;
    psi += (n.psi + n.psiT * t) * std::sin(arg);
  }
  return psi * 1e-4 * kArcsec;
}

SunGeometric GeometricSun(double jde) {
  const EarthPosition earth = HeliocentricEarth(jde);
  const double t = (jde - kJ2000) / 36525.0;
  // Geocentric: the Sun is seen opposite the Earth.
  double lon = earth.longitude / kDeg + 180.0;
  double lat = -earth.latitude / kDeg;
  // From the dynamical equinox to the FK5 system.
  const double lp = (lon - 1.397 * t - 0.00031 * t * t) * kDeg;
  lon += -0.09033 * kArcsec;
  lat += 0.03916 * kArcsec * (std::cos(lp) - std::sin(lp));
  SunGeometric s;
  s.longitude = Normalize360(lon);
  s.latitude = lat;
  s.radius = earth.radius;
  return s;
}

double ApparentSolarLongitude(double jde) {
  const SunGeometric s = GeometricSun(jde);
  const double aberration = -20.4898 * kArcsec / s.radius;
  return Normalize360(s.longitude + NutationInLongitude(jde) + aberration);
}

double DeltaTSeconds(double y) {
  if (y < 1600.0) return DeltaTLongTerm(y);
  if (y < 1700.0) {
    const double t = y - 1600.0;
    return 120.0 - 0.9808 * t - 0.01532 * t * t + std::pow(t, 3) / 7129.0;
  }
  if (y < 1800.0) {
    const double t = y - 1700.0;
    return 8.83 + 0.1603 * t - 0.0059285 * t * t + 0.00013336 * std::pow(t, 3) -
           std::pow(t, 4) / 1174000.0;
  }
  if (y < 1860.0) {
    const double t = y - 1800.0;
    return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * std::pow(t, 3) -
           0.00037436 * std::pow(t, 4) + 0.0000121272 * std::pow(t, 5) -
           0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
  }
  if (y < 1900.0) {
    const double t = y - 1860.0;
    return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * std::pow(t, 3) -
           0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174.0;
  }
  if (y < 1920.0) {
    const double t = y - 1900.0;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * std::pow(t, 3) -
           0.000197 * std::pow(t, 4);
  }
  if (y < 1941.0) {
    const double t = y - 1920.0;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * std::pow(t, 3);
  }
  if (y < 1961.0) {
    const double t = y - 1950.0;
    return 29.07 + 0.407 * t - t * t / 233.0 + std::pow(t, 3) / 2547.0;
  }
  if (y < 1986.0) {
    const double t = y - 1975.0;
    return 45.45 + 1.067 * t - t * t / 260.0 - std::pow(t, 3) / 718.0;
  }
  if (y < 2005.0) {
    const double t = y - 2000.0;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) +
           0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
  }
  // From 2005 the Earth's rotation slowed less than the older predictions
  // assumed: follow the observed values (64.7 s in 2005, 67.6 s in 2015,
  // 69.2 s in 2025), then bend smoothly onto the long-term prediction that
  // holds from 2050.
  if (y < 2025.0) {
    const double t = y - 2005.0;
    return 64.69 + 0.3645 * t - 0.00695 * t * t;
  }
  // Value and slope of the prediction for 2050 onwards, taken at 2050.
  constexpr double kY1 = 2050.0;
  const double y1 = DeltaTLongTerm(kY1) - 0.5628 * (2150.0 - kY1);
  const double d1 = 64.0 * (kY1 - 1820.0) / 10000.0 + 0.5628;
  if (y < kY1) {
    const double y0 = 64.69 + 0.3645 * 20 - 0.00695 * 400;
    const double d0 = 0.3645 - 2 * 0.00695 * 20;
    return Hermite(y, 2025.0, y0, d0, kY1, y1, d1);
  }
  if (y < 2150.0) return DeltaTLongTerm(y) - 0.5628 * (2150.0 - y);
  return DeltaTLongTerm(y);
}

double UniversalFromEphemeris(double jde) {
  return jde - DeltaTSeconds(DecimalYear(jde)) / 86400.0;
}

double EphemerisFromUniversal(double jd) {
  // Delta T changes by well under a second a day: one correction is exact
  // to far below a millisecond.
  return jd + DeltaTSeconds(DecimalYear(jd)) / 86400.0;
}

double SolarLongitudeInstant(double longitudeDeg, double jdeGuess) {
  // The Sun's mean motion is 360 degrees per tropical year; Newton steps
  // with that rate converge in a few rounds since the true rate differs by
  // under 4 percent.
  constexpr double kDaysPerDegree = 365.242189 / 360.0;
  double jde = jdeGuess;
  for (int i = 0; i < 20; ++i) {
    const double diff = AngleDifference(longitudeDeg, ApparentSolarLongitude(jde));
    jde += diff * kDaysPerDegree;
    if (std::fabs(diff) < 1e-8) break;  // about a millisecond of time
  }
  return jde;
}

double JulianDayOfDate(int year, int month, int day) {
  // Proleptic Gregorian calendar.
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  const int a = year / 100;
  const int b = 2 - a + a / 4;
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

}  // namespace astro
