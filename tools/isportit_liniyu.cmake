# Breaks a copy of the bundled line in known places and expects linecheck to fail naming each fault.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(COPY ${SRC}/data/Pult.bmp DESTINATION ${OUT})
file(READ ${SRC}/data/data.dat dat)
# track I of station 1 one metre long too many, and task slot 1 on the wrong line section
string(REPLACE "\n0, 9, 0, 0, 16, 0, 1000, 0, 271," "\n0, 9, 0, 0, 16, 0, 1001, 0, 271," dat "${dat}")
string(REPLACE "\n7, 0, 6   ;" "\n7, 0, 7   ;" dat "${dat}")
# station 6 moved to the right edge of view 2, so that line section 6 runs on past the diagram
string(REPLACE "\n1114, 322, 0, 0   ;" "\n1214, 322, 0, 0   ;" dat "${dat}")
# Ингуягун's track I slower than the 65 km/h trains are placed at and without its exit signal (the first block
# section of the branch then entered untested), queue 4 of the wrong kind, no odd/even-day list entry 131, a
# diverging switch at 60 km/h, exit S313 too short for the longest train, freight train 2003 a light engine
string(REPLACE "\n0, 323, 0, 0, 0, 0, 2400, 0, 755, 0, 70, 70, 0   ;" "\n0, 323, 0, 0, 0, 0, 2400, 0, 0, 0, 60, 60, 0   ;" dat "${dat}")
string(REPLACE "\n740, 2003, 1, 0, 1, 19, 4, 0, 0, 0   ;" "\n740, 2003, 1, 0, 1, 19, 3, 0, 0, 0   ;" dat "${dat}")
# Н-Вартовск-II's arrival route 11-21 ending in the neck's switch section, short of the track
string(REPLACE "\n11, 21, 8, 2, 18, 34, 7, 1, 2, 0   ;" "\n11, 21, 8, 2, 18, 20, 7, 1, 2, 0   ;" dat "${dat}")
string(REPLACE "\n1, 1, 19, 1   ;" "\n1, 1, 19, 2   ;" dat "${dat}")
string(REPLACE "\n1845, 6004, 2, 0, 12, 1, 6, 0, 0, 1, 1, 131   ;" "\n1845, 6004, 2, 0, 12, 1, 6, 0, 0, 1, 1, 31   ;" dat "${dat}")
string(REPLACE "\n20, 215, 216, 0, 213, 0, 60, 120, 0, 0, 60, 60, 40   ;" "\n20, 215, 216, 0, 213, 0, 60, 120, 0, 0, 60, 60, 60   ;" dat "${dat}")
string(REPLACE "\n0, 0, 0, 106, 304, 0, 2400, 0, 0, 0, 60, 60, 40   ;" "\n0, 0, 0, 106, 304, 0, 1400, 0, 0, 0, 60, 60, 40   ;" dat "${dat}")
# Н-Вартовск-II's even stopping point next to Мегион's, a throat switch at the open line's 80 km/h, a branch
# block section 10 m longer (the junction then lies at two kilometres)
string(REPLACE "\n2, 907, 60, 906, 110, 1, 0   ;" "\n2, 874, 300, 906, 110, 1, 0   ;" dat "${dat}")
string(REPLACE "\n21, 217, 218, 0, 214, 0, 60, 60, 0, 0, 60, 60, 40   ;" "\n21, 217, 218, 0, 214, 0, 60, 60, 0, 0, 80, 80, 40   ;" dat "${dat}")
string(REPLACE "\n0, 344, 0, 0, 342, 0, 1510, 0, 0, 0, 80, 80, 0   ;" "\n0, 344, 0, 0, 342, 0, 1520, 0, 0, 0, 80, 80, 0   ;" dat "${dat}")
file(WRITE ${OUT}/data.dat "${dat}")
execute_process(COMMAND ${LINECHECK} ${OUT} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "linecheck passed a broken line:\n${out}")
endif()
foreach(nado "FAIL T6: section 1 word 6 = 1001" "FAIL K2: e1(S1)" "FAIL D1: task slot 1"
             "FAIL G6: view 2 (some block sections): lamp "
             "FAIL V5: section 322 below 65 km/h" "FAIL P6: queue 4 is (1, 1, 19, 2)"
             "FAIL P7: odd/even-day lists lack" "FAIL V2: section 214: diverging limit 60 km/h"
             "FAIL L4: exit section 313 shorter than 1500 m" "FAIL K4: stopping points of stations 2 and 3"
             "FAIL V3: section 215: a throat at 80 km/h" "FAIL K5: station-7 track section"
             "FAIL L10: block section 342, direction 1: entered from block section 322 over 323, 324, 325"
             "FAIL P8: train 2003: composition code 3" "FAIL L10: station 2 route 11->21 ends at 20 short of the next block")
  string(FIND "${out}" "${nado}" i)
  if(i LESS 0)
    message(FATAL_ERROR "linecheck did not report \"${nado}\":\n${out}")
  endif()
endforeach()

# Faults that the program's own start-up rejects already: the checker reports that start-up and the message.
# Each is made on a fresh copy: a crossover group naming a yard track for its second switch section, and a
# shunting route whose walk never reaches its last section.
function(otvergnut iz v nado)
  file(READ ${SRC}/data/data.dat dat)
  string(REPLACE "${iz}" "${v}" dat2 "${dat}")
  if(dat2 STREQUAL dat)
    message(FATAL_ERROR "the fault \"${v}\" could not be made: \"${iz}\" is not in data.dat")
  endif()
  file(WRITE ${OUT}/data.dat "${dat2}")
  execute_process(COMMAND ${LINECHECK} ${OUT} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${out}" "FAIL READ: the program's start-up reports a data error" i)
  string(FIND "${err}" "${nado}" j)
  if(rc EQUAL 0 OR i LESS 0 OR j LESS 0)
    message(FATAL_ERROR "linecheck did not reject \"${v}\" with \"${nado}\":\n${out}\n${err}")
  endif()
endfunction()
otvergnut("\n2, 97, 24, 0   ;" "\n2, 97, 25, 0   ;" "Data_Gr_Str")
otvergnut("\n35, 43, 7, 11, 36, 23, 8, 0, 0, 0   ;" "\n35, 43, 7, 11, 36, 21, 8, 0, 0, 0   ;" "35-43")
