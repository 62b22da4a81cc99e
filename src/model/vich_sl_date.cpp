/** @file vich_sl_date.cpp The next calendar date, in a file of its own so that it links on its own. */
#include "model/pomoshniki.h"

namespace pult {

/** Without a leap day. A month number that is no month (a damaged saved state) goes on at 1 January
 *  rather than counting days of a month that does not exist. */
int Vich_Sl_Date(int den, int mes)
{
    static const int dni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12) return 101;
    if (den < dni[mes - 1]) return (den < 1 ? 1 : den + 1) * 100 + mes;
    return 100 + (mes == 12 ? 1 : mes + 1);
}

} // namespace pult
