/*
 * Holds the text, in six languages, that `ReportBugService` pops up when a report is sent with
 * nothing written.
 */
#pragma once

#include "base/localized_text.h"

namespace dicehaven {

inline const LocalizedText kPleaseWriteAReport{
    .fa = "لطفا قبل از ارسال، گزارش خود را بنویسید!",
    .en = "Please write a report!",
    .es = "¡Escribe un informe, por favor!",
    .ru = "Напишите, пожалуйста, отчет!",
    .tr = "Lütfen bir rapor yazın!",
    .ar = "يرجى كتابة التقرير!",
};

}  // namespace dicehaven
