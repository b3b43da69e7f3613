# cmake -DDRIFT=<binary> -DOUTPUT=<drift.6.gz> -DVERSION=<x.y.z> -DDATE=<YYYY-MM-DD> -P DriftManPage.cmake
# The manual page, section 6 (games): a short description and the whole of `drift --help`, so the
# two never disagree. Written gzip-compressed, as a package ships it.
execute_process(COMMAND "${DRIFT}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "drift --help failed (${status}); cannot write the manual page")
endif()
# roff: a backslash is an escape, a line starting with . or ' is a request, - is a hyphen.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" help "\n${help}")
string(REGEX REPLACE "^\n" "" help "${help}")
file(WRITE "${OUTPUT}.tmp" ".TH DRIFT 6 \"${DATE}\" \"drift ${VERSION}\" \"Games\"
.SH NAME
drift \\- Drift Zones, a car drifting game
.SH SYNOPSIS
.B drift
[\\fIoptions\\fR]
.br
.B drift prefs
[\\fIKEY\\fR | \\fIKEY\\fR=\\fIVALUE\\fR ...]
.br
.B drift replay
\\fIFILE\\fR
.br
.B drift save
\\fBexport\\fR | \\fBimport\\fR \\fIFILE\\fR
.SH DESCRIPTION
Pick one of eight cars and one of seven tracks, and slide through the marked drift zones at a wide
angle: the wider and longer the drift, the more drift points.
The finish turns the points into money, which buys the other cars and tracks.
It plays with a keyboard, a gamepad or the on\\-screen touch controls.
The same program runs scripted races without a window, for tests and demos.
.SH USAGE
What \\fBdrift \\-\\-help\\fR prints:
.PP
.nf
.ft CR
${help}.ft R
.fi
.SH FILES
.TP
.I ~/.local/share/DriftZones/drift/
saved progress (\\fIprogress.db\\fR and its backups), key bindings, the touch layout and recorded runs
.TP
.I /usr/share/drift\\-zones/data/
the tracks and cars (found from the program's place: \\fI../share/drift\\-zones/data\\fR)
.SH ENVIRONMENT
.TP
.B DRIFT_CONTENT_DIR
read the tracks and cars from this folder instead
.TP
.B XDG_DATA_HOME
where the per\\-user data folder is made (default \\fI~/.local/share\\fR)
")
# -n: no name or time stamp inside, so the same page gives the same file.
execute_process(COMMAND gzip -9 -n -c "${OUTPUT}.tmp" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
file(REMOVE "${OUTPUT}.tmp")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed (${status}) on the manual page")
endif()
