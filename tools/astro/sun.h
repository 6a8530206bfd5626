// Apparent geocentric position of the Sun, for the solar-term instants.
//
// Times are Julian days.  "jde" is a Julian Ephemeris Day (Terrestrial Time,
// the uniform time of the planetary theory); "jd" a Julian Day of Universal
// Time.  Angles are returned in degrees unless a name says otherwise.
#pragma once

namespace astro {

// Julian day of 2000 January 1, 12:00 TT.
inline constexpr double kJ2000 = 2451545.0;

// Heliocentric ecliptic coordinates of the Earth, referred to the mean
// dynamical ecliptic and equinox of the date (VSOP87): longitude and
// latitude in radians (the longitude is not reduced to one turn), radius
// vector in astronomical units.
struct EarthPosition {
  double longitude = 0;
  double latitude = 0;
  double radius = 0;
};
EarthPosition HeliocentricEarth(double jde);

// Nutation in longitude (IAU 1980 theory), in degrees.
double NutationInLongitude(double jde);

// Geometric longitude of the Sun in the FK5 system, mean equinox of the
// date, in degrees 0 <= x < 360, and the Earth-Sun distance in AU.
struct SunGeometric {
  double longitude = 0;
  double latitude = 0;
  double radius = 0;
};
SunGeometric GeometricSun(double jde);

// Apparent longitude of the Sun (true equinox of the date, corrected for
// nutation and aberration), degrees 0 <= x < 360.
double ApparentSolarLongitude(double jde);

// TT - UT in seconds for a moment given as a decimal year (e.g. 2024.5).
double DeltaTSeconds(double decimalYear);

// Conversions between TT and UT Julian days.
double UniversalFromEphemeris(double jde);
double EphemerisFromUniversal(double jd);

// The moment (JDE) at which the apparent solar longitude equals
// `longitudeDeg`, searched near `jdeGuess` (within about two months of the
// answer).  The result is accurate to well under a second of time.
double SolarLongitudeInstant(double longitudeDeg, double jdeGuess);

// Julian day of a proleptic Gregorian calendar date at 0:00.
double JulianDayOfDate(int year, int month, int day);

}  // namespace astro
