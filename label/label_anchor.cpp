// The label anchor: where the label of the open annotation goes and how it
// is turned. The placement case picks a placement computation, which gives
// the attachment point, the directions and the angle; the label point is
// then moved by half the label's extent and by the label distance, turned
// to stay readable on the screen and for a reversing three-dimensional
// placement. Also the orientation of each of the six label parts.
#include <array>
#include <cmath>

#include "common/common.h"
#include "common/axis_trig.h"
#include "common/entry.h"
#include "common/failure_report.h"
#include "context/open_annotation.h"
#include "context/standard_parameter.h"
#include "context/standard_values.h"
#include "geometry/dimension_scratch.h"
#include "geometry/open_annotation_reads.h"
#include "host/syrcom.h"
#include "label/label.h"
#include "label/placement_steps.h"

namespace {

namespace pl = kor::label::placement;
namespace rd = kor::geom::open;
using rd::Part;

constexpr std::int32_t kFamily = kor::kFamilyBlockStore;
// Handed out as the anchor code for every placement case; no branch changes it.
constexpr std::int32_t kAnchorCode = 5;
// The kind of dimension that skips the case lookup in tcbgle and goes straight to case 13, then to
// tcbgo9 instead of tcbgo2.
constexpr std::int32_t kFictiveCentre = 4;

// Placement parameter index of each case (1..17): the case itself up to 11.
constexpr int kParameterIndex[18] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 3, 4, 2, 4, 2};

// The cases that set the leader flag to 2. Cases 1, 3, 7, 8, 11, 12 and 13 leave it at 1.
bool onLeader(std::int32_t c) {
  switch (c) {
    case 2: case 4: case 5: case 6: case 9: case 10: case 14: case 15: case 16: case 17: return true;
    default: return false;
  }
}
// These two cases take their own label distance and are kept out of the right-angle handling: the
// vertical flag stays 0 for them even when the label stands at right angles to u.
bool noteLeader(std::int32_t c) { return c == 9 || c == 10; }

// Gives a single character, so k has to stay within 0..9; the caller passes 1..6.
char partDigit(int k) { return static_cast<char>('0' + k); }

// The placement computation of case C.
std::int32_t runPlacement(const std::int32_t* key, const std::int32_t* mode, std::int32_t c, std::int32_t kind,
                          const double* gap, double* attachment, std::int16_t* reference, double* directions,
                          double* labelPoint, double* centre, double* angle, std::int32_t* arcSense,
                          std::int32_t* status) {
  // The direction switch for tcbgo2 and tcbgo8: 1 keeps the start direction, 2 would reverse it.
  const std::int32_t alongStart = 1;
  switch (c) {
    case 2: case 15:
      return tcbgo1(key, mode, gap, &c, attachment, reference, directions, labelPoint, centre, angle, status);
    case 3: case 13:
      // The kind outranks the case here: the same case 3 or 13 needs a straight piece of the jog
      // when the centre is fictive. tcbgo9 takes no arc sense, so the caller's preset 1 stands.
      if (kind == kFictiveCentre)
        return tcbgo9(key, mode, gap, &c, attachment, reference, directions, labelPoint, centre, angle, status);
      return tcbgo2(key, mode, &alongStart, gap, &c, attachment, reference, directions, labelPoint, centre, angle,
                    arcSense, status);
    case 4: case 14:
      return tcbgo3(key, mode, gap, &c, attachment, reference, directions, labelPoint, centre, angle, status);
    case 5: case 6:
      return tcbgo4(key, mode, gap, &c, attachment, reference, directions, labelPoint, centre, angle, status);
    case 7: case 8:
      return tcbgo5(key, mode, gap, &c, attachment, reference, directions, labelPoint, centre, angle, arcSense,
                    status);
    case 9: case 10:
      return tcbgo6(key, mode, gap, &c, attachment, reference, directions, labelPoint, centre, angle, status);
    case 16: case 17:
      return tcbgo7(key, mode, gap, &c, attachment, reference, directions, labelPoint, centre, angle, status);
    case 1: case 11: case 12:
      return tcbgo8(key, mode, &alongStart, gap, &c, attachment, reference, directions, labelPoint, centre, angle,
                    arcSense, status);
    // Cases 1 to 17 are all handled above and tcbgle rejects the rest beforehand. The status is
    // left as the caller set it.
    default: return 1;
  }
}

}  // namespace

extern "C" KOR_API std::int32_t tcbglo(const std::int32_t*, const std::int16_t* part, double* angle,
                                      std::int16_t* reference, std::int32_t* status) KOR_ENTRY {
  *status = 0;
  // Any value outside 1..5, zero and negatives included, falls to part 6, so the index into the
  // names table stays in range.
  const int k = *part >= 1 && *part <= 5 ? *part : 6;
  // The part's three values, each resolved once to its place.
  struct Names {
    kor::ctx::StandardField mode, stored, reference;
  };
  // Built once, on the first call, by replacing the final digit of each name: part 3 gives SMODO3,
  // SVALO3 and SRFDI3. Entry 0 is a filler that lets the part number serve directly as index.
  static const auto kNames = [] {
    std::array<Names, 7> names{};
    for (int part = 1; part <= 6; ++part) {
      char mode[] = "SMODO0", stored[] = "SVALO0", refName[] = "SRFDI0";
      mode[5] = stored[5] = refName[5] = partDigit(part);
      names[static_cast<std::size_t>(part)] = {kor::ctx::StandardField(mode, 1), kor::ctx::StandardField(stored, 1),
                                               kor::ctx::StandardField(refName, 1)};
    }
    return names;
  }();
  const Names& names = kNames[static_cast<std::size_t>(k)];
  // Modes 1 to 4 fix the angle for every part, part 5 included; the stored or graphic-block angle
  // counts for the other modes.
  const std::int32_t m = names.mode.integer();
  if (m == 1 || m == 3)
    *angle = 0;
  else if (m == 2 || m == 4)
    *angle = pl::kPi / 2;
  else if (k == 5)
    // Part 5 keeps its angle in the graphic block: the first real of the
    // dimension-line part after its head.
    *angle = rd::real64At(Part::kGraphic, rd::kStoredFirstEnd);
  else
    *angle = names.stored.real();
  std::int32_t r = names.reference.integer();
  // The leader state comes from the annotation header, not from the placement case, so this
  // function can be called without tcbgle.
  if (k == 6 && r == 3 && kor::ctx::headerState().leader == 2) r = 5;
  *reference = static_cast<std::int16_t>(r);
  return 0;
} KOR_ENTRY_END

extern "C" KOR_API std::int32_t tcbgle(const std::int32_t* key, const std::int32_t* visualisationMode,
                                      const double* extent, double* labelPoint, std::int32_t* anchorCode,
                                      double* centre, double* angle, std::uint8_t* verticalFlag,
                                      double* attachment, double* gap, double* distance, double* directions,
                                      std::int32_t* leaderFlag, std::int32_t* arcSense,
                                      std::int32_t* angleReference, std::int32_t* status) KOR_ENTRY {
  using kor::ctx::currentStandardInteger;
  using kor::ctx::currentStandardReal;
  // The parameters read, each resolved once (one guard for all of them).
  struct Parameters {
    kor::ctx::StandardField sprldu{"SPRLDU", 1}, sesdua{"SESDUA", 1}, srfdua{"SRFDUA", 1}, slncum{"SLNCUM", 2},
        srflic{"SRFLIC", 2}, sdilri{"SDILRI", 1}, srflri{"SRFLRI", 1}, splclb{"SPLCLB", 1}, srflbe{"SRFLBE", 1},
        secric{"SECRIC", 1}, sangmi{"SANGMI", 1}, sangma{"SANGMA", 1};
    kor::ctx::StandardParameter sporel{"SPOREL"}, sjusti{"SJUSTI"};
  };
  // Function-local static: the names are resolved on the first call and reused afterwards, while
  // the values are still read on each call through integer() and real().
  static const Parameters kParameters;
  const kor::ctx::StandardField &kSprldu = kParameters.sprldu, &kSesdua = kParameters.sesdua,
                                &kSrfdua = kParameters.srfdua, &kSlncum = kParameters.slncum,
                                &kSrflic = kParameters.srflic, &kSdilri = kParameters.sdilri,
                                &kSrflri = kParameters.srflri, &kSplclb = kParameters.splclb,
                                &kSrflbe = kParameters.srflbe, &kSecric = kParameters.secric,
                                &kSangmi = kParameters.sangmi, &kSangma = kParameters.sangma;
  const kor::ctx::StandardParameter &kSporel = kParameters.sporel, &kSjusti = kParameters.sjusti;
  // Step 1.
  std::uint8_t mirror = 0, upside = 0;
  tcvflp(&mirror, &upside);
  const bool mirrored = (mirror & 1) != 0;
  *status = 0;
  *verticalFlag = 0;
  *anchorCode = kAnchorCode;
  *leaderFlag = 1;
  *arcSense = 1;
  *angleReference = 3;
  const double angleTolerance = syrcom::tolerance(4);
  // Shifts the limits of the readable-angle test in step 8; its sign may be turned there.
  double margin = 1000 * angleTolerance;
  const pl::Codes codes = pl::readCodes();
  // A named local, so it lives until tcbgle returns and spans the case lookup and the placement
  // computation.
  const pl::CodesInHand codesInHand(codes);

  // Step 2: the placement case.
  std::int32_t c = 13;
  // A fictive centre keeps the preset case 13 and never asks tcbglf.
  if (codes.kind != kFictiveCentre) {
    std::int32_t caseStatus = 0;
    tcbglf(key, &c, &caseStatus);
    // The range test also protects the kParameterIndex lookup below, which has entries for 0 to
    // 17.
    if (caseStatus != 0 || c < 1 || c > 17) {
      *status = caseStatus;
      return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBGLF", kFamily, kor::kCalleeFailed);
    }
  }
  if (onLeader(c)) *leaderFlag = 2;

  // Step 3: label distance, distance reference, gap and justification.
  std::int32_t distanceReference = 0;
  const std::int32_t lmodua = rd::byteAt(Part::kHead, rd::kLmodua);
  // Tested first, so this distance wins over the case-specific ones, even for cases 7 to 10.
  if (kSprldu.integer() == 1 && lmodua == 2) {
    *distance = kSesdua.real();
    distanceReference = kSrfdua.integer();
  } else if (c == 7 || c == 8) {
    *distance = kSlncum.real();
    distanceReference = kSrflic.integer();
  } else if (noteLeader(c)) {
    *distance = kSdilri.real();
    distanceReference = kSrflri.integer();
  } else {
    *distance = kSplclb.real();
    distanceReference = kSrflbe.integer();
  }
  // Cases above 11 share the entry of an earlier case: 12 uses 1, 13 uses 3, 14 and 16 use 4, 15
  // and 17 use 2.
  const int p = kParameterIndex[c];
  *gap = kSporel.real(p);
  const std::int32_t justification = kSjusti.integer(p);

  // Step 4: scale.
  if (*visualisationMode == 2) {
    const double inverse = kor::ctx::parameterSet().inverseScale;
    *distance *= inverse;
    const std::int32_t v = codes.version;
    // The distance is scaled in every version, the gap is not. Versions 15 to 18 keep the gap for
    // all cases, from 19 on just cases 1, 3 and 11 do: in version 20, case 3 keeps it but case 13
    // scales it. This has to precede step 5, whose computations expect a gap already scaled.
    const bool keepGap = (v >= 15 && v <= 18) || (v >= 19 && (c == 1 || c == 3 || c == 11));
    if (!keepGap) *gap *= inverse;
  }

  // Step 5: the placement computation.
  std::int16_t reference = 3;
  // Receives u, then v. The reference preset to 3 above matters for cases 7 to 10, since tcbgo5
  // and tcbgo6 do not write it.
  double uv[4] = {};
  std::int32_t placementStatus = 0;
  if (runPlacement(key, visualisationMode, c, codes.kind, gap, attachment, &reference, uv, labelPoint, centre,
                   angle, arcSense, &placementStatus) != 0) {
    *status = placementStatus;
    return kor::reportFailure(status, kor::kKeepStatus, "ERREUR TCBGO. / VALEUR DE CASCOT ", kFamily,
                              kor::kCalleeFailed, {kor::errInt(" VAL02", c)});
  }
  const double u[2] = {uv[0], uv[1]};
  // Steps 8 and 9 may reverse v, whereas u stays fixed, so the relative angle taken from it below
  // remains valid.
  double v[2] = {uv[2], uv[3]};

  // Step 6: an angle relative to the screen.
  if (reference == 1) {
    // A mirrored view reverses the sense of rotation: an angle of pi/6 becomes 5pi/6.
    if (mirrored) *angle = pl::kPi - *angle;
    *angle = pl::reduced(*angle);
  }
  // Step 7: the label angle relative to u, in [0, pi).
  const double beta = pl::angleOf(u[0], u[1]);
  // Reduced to a half turn because the label's box looks the same after a turn by pi. The later
  // flips of the angle therefore need no new delta. With an angle of 0 and u at pi/2, delta is
  // pi/2 and the label counts as at right angles.
  double delta = pl::halfTurnRemainder(*angle - beta + pl::kTwoPi);
  if (delta < 0) delta += pl::kPi;
  const bool rightAngle = std::fabs(delta - pl::kPi / 2) < angleTolerance;

  // Step 8: readable placement.
  if (kSecric.integer() == 2) {
    const double lo = kSangmi.real(), hi = kSangma.real();
    double theta = 0;
    std::int32_t viewStatus = 0;
    const std::int32_t angleMode = 1;
    const double unused = 0;
    tcvwin(&angleMode, &unused, &theta, &viewStatus);
    theta = pl::reduced(theta);
    double rho = 0;
    // rho is the label's angle as it appears on the screen, with the view's own turn theta
    // included. In a mirrored view the label angle counts backwards, hence the subtraction.
    if (mirrored) {
      theta = pl::reduced(pl::kPi - theta);
      rho = pl::reduced(theta + pl::kTwoPi - *angle);
    } else {
      rho = pl::reduced(theta + pl::kTwoPi + *angle);
    }
    // The margin moves both limits the same way rather than widening the range. With limits pi/2
    // and 3pi/2, a label at exactly pi/2 stays and one at 3pi/2 is turned. Mirroring swaps the two
    // ends, so from version 18 on the shift is reversed.
    if (codes.version >= 18 && mirrored) margin = -margin;
    if (lo + margin <= rho && rho <= hi + margin) {
      *angle = pl::reduced(*angle + pl::kPi);
      v[0] = -v[0];
      v[1] = -v[1];
      // Undoes the reversal just made: the text turns by pi but the label stays on the same side
      // of the attachment point.
      if ((!noteLeader(c) && rightAngle) || ((reference == 1 || reference == 4) && codes.version >= 18)) {
        v[0] = -v[0];
        v[1] = -v[1];
      }
    }
  }

  // Step 9: a three-dimensional placement that reverses the label.
  {
    const double back = codes.selector == 1 ? 1.0 : -1.0;
    const double p1[2] = {labelPoint[0], labelPoint[1]};
    const double p2[2] = {labelPoint[0] + back * u[0], labelPoint[1] + back * u[1]};
    const double p3[2] = {labelPoint[0] + v[0], labelPoint[1] + v[1]};
    std::uint8_t set = 0, reversed = 0, other = 0;
    // The test uses v as step 8 left it and the label point before step 10 moves it, so the order
    // of the steps matters. The three points are the label point, a unit step along u (backwards
    // unless the selector is 1) and a step along v.
    tcvfdt(p1, p2, p3, &set, &reversed, &other);
    // If step 8 has already turned the label, this second half turn brings the angle back.
    if ((set & 1) != 0 && (reversed & 1) != 0) {
      *angle = pl::reduced(*angle + pl::kPi);
      v[0] = -v[0];
      v[1] = -v[1];
    }
  }

  // Step 10: half the extent and the label distance.
  double sn, cs;
  // delta lies in [0, pi), so its sine is not negative and the cosine alone needs fabs below.
  kor::cosSin(delta, cs, sn);
  const double w = extent[0], h = extent[1];
  // Half the length of the turned box projected on u, and in the next line on v. For a box of 40
  // by 10, delta 0 gives a = 20 and b = 5, and delta pi/2 gives 5 and 20. Justification 2 drops
  // the shift along u; distance reference 2 measures the distance to the label's middle instead of
  // its near edge.
  const double a = justification == 2 ? 0.0 : (w * std::fabs(cs) + h * sn) / 2;
  const double b = distanceReference == 2 ? 0.0 : (h * std::fabs(cs) + w * sn) / 2;
  // With a = 20, b = 5 and a distance of 3, the point moves 20 along u and 8 along v. The signs
  // come from the final v, so both flips must be settled before this.
  labelPoint[0] += a * u[0] + (b + *distance) * v[0];
  labelPoint[1] += a * u[1] + (b + *distance) * v[1];

  // Step 11.
  *angleReference = reference;
  // Copied from the dimension scratch, unaffected by the flips of v.
  const double* up = kor::geom::dimensionScratch().screenVertical;
  directions[0] = u[0];
  directions[1] = u[1];
  directions[2] = v[0];
  directions[3] = v[1];
  directions[4] = up[0];
  directions[5] = up[1];
  if (!noteLeader(c) && rightAngle) *verticalFlag = 255;
  return 0;
} KOR_ENTRY_END
