// The eight-characters report (八字详批) and the three single-section birth
// reports (生辰信息, 称骨算命, 血型论命) written into the report pane.
//
// Each report checks the input panel and fills the birth record first (the
// shared birth prologue); when a check fails its notice has been shown and
// nothing is written.  Everything after the prologue runs under one guard:
// any error (a missing spirit-star file, a failing bone-weight statement)
// ends the report silently and keeps the lines written so far.
#pragma once

#include <string>

#include "bazi/fourpillars.h"
#include "birth/birth_input.h"
#include "birth/chart_setup.h"
#include "birth/report_pane.h"
#include "calendar/lunar.h"

namespace bazi {

// The birth input outside the record and the checks, read from the panel
// when the report runs (the minute is checked with the other inputs).  The
// age counts calendar years up to today (platform::Today()).
struct ReportInputs {
  std::string sexText;  // the sex list; exactly 男 counts as male
  birth::ChartSetup setup{};  // the place, the clock and the schools; default: the clock time as typed
};

// The full report of a birth the prologue has checked: clears the pane and
// writes it.
void WriteBaziReport(const birth::BirthRecord& record, const birth::Birth& birth, birth::ReportPane& pane,
                     const ReportInputs& inputs);

// The command behind "八字算命" and "八字详批": the prologue, the full report,
// then the pane is made visible and brought back to its top (also after a
// silent stop).  Returns false when a check failed.
bool RunBaziCommand(const birth::BirthInputPanel& panel, birth::BirthRecord& record,
                    birth::ReportPane& pane, const ReportInputs& inputs);

// The lunar month whose weight the full report counts: a birth before the
// instant of its day's jie term weighs as the month before (the first
// month's predecessor is the twelfth of the same year).
int BoneWeightMonth(const calendar::LunarDate& lunar, const FourPillars& chart);

// The single sections: 0 生辰信息, 1 称骨算命, 9 血型论命.
enum BirthSection { kSectionBirthInfo = 0, kSectionBoneWeight = 1, kSectionBloodType = 9 };

// One single-section report.  Sections 1 and 9 bring the pane back to its
// top when they complete; section 0 leaves it where it was, and a silent
// stop skips that step.  The pane's visibility is not changed.  Returns
// false when a check failed, or for a section other than 0, 1 and 9 (then
// nothing runs).
bool WriteBirthSectionReport(int section, const birth::BirthInputPanel& panel,
                             birth::BirthRecord& record, birth::ReportPane& pane,
                             const ReportInputs& inputs);

// An age as the minor-luck table prints it: two digits at least, then 岁.
std::string AgeLabel(int age);

// The reading of a blood-type text (A型/a型, B型/b型, O型/o型, AB型/ab型);
// any other text gives 请听下回分解!.
std::string BloodTypeReading(const std::string& bloodType);

// The text of an element (金 木 水 火 土) born in a season (春 夏 秋 冬), and
// the month advice of a day stem born in a month branch; empty when the
// stems-and-branches database has no row or fails.
std::string SeasonText(const std::string& element, const std::string& season);
std::string MonthAdviceText(const std::string& dayStem, const std::string& monthBranch);
// Their statements; the keys stand between fixed quotes.
std::string SeasonTextStatement(const std::string& element, const std::string& season);
std::string MonthAdviceStatement(const std::string& dayStem, const std::string& monthBranch);

}  // namespace bazi
