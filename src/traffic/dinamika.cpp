/** @file dinamika.cpp The dynamics of one train: aspect ahead, characteristics, margins, braking, reversal. */
#include "model/globals.h"
#include "model/poezd.h"

namespace pult {

int TRec_Poezd::Vich_Svetofor(int) const { return 0; }
int TRec_Poezd::Ust_Harakt(int) { return vid_sostav; }
int TRec_Poezd::Vich_Popr_Skor(int) const { return 0; }
int TRec_Poezd::Vich_Rasst_Torm(int, int) const { return 0; }
void TRec_Poezd::Vich_Rejim_Torm(int, int, int, int, int &, int &, int &) const {}
bool TRec_Poezd::Smena_Napr() { return true; }
int TRec_Poezd::Vich_Opozd() const { return 1; }

} // namespace pult
