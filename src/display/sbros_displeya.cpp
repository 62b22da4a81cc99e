/** @file sbros_displeya.cpp The display's reset, run with the model's. */
#include "display/sbros_displeya.h"

#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/miganie.h"
#include "display/palitra.h"
#include "display/sekzii.h"

namespace pult {

void Sbros_Displeya()
{
    image_mnem = QImage();
    Vzyat_Izmeneniya(); // clears the changed area
    podsvet_vkl = false;
    mig_faza = 0;
    yarkost_fona = yarkost_standart;
    cvet_fona = cvet_fona_standart;
    cvet_fona_pol = cvet_fona_pol_standart;
    cvet_lamp = {};
    vid_mnemo = {};
    knop_y1 = knop_y2 = 0;
}

} // namespace pult
