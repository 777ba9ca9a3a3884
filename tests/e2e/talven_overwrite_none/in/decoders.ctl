# Fast decoder patch table of the DECDEMO board.
#	Each record: signal  CLB  driver  edge  net
$ revision 3 -- a "$" line is skipped whole
: TOPTAB
RAMSEL_T   R1C1  LOG T RAMSEL
IOSEL_T1   R4C2  IO1 T IOSEL
IOSEL_T2   R9C3  IO2 T IOSEL
: RIGHTTAB
ROM_R1     R2C10 LOG R ROMSEL
ROM_R2     R5C10 IO1 R ROMSEL
ROM_R3     C10R10 IO2 R ROMSEL
:
BOTTOMTAB  the label may stand on the next line; these words are dropped
ROM_B1     R10C1 LOG B ROMSEL
ROM_B2     R10C6 IO1 B
           ROMSEL
ROM_B3     R10C7 IO2 B ROMSEL   # a remark behind a record becomes a comment
: LEFTTAB
PORT_L1    R1C1  LOG L PORTSEL
PORT_L2    R6C1  IO1 L PORTSEL
PORT_L3    R8C1  IO2 L PORTSEL
$ end of table
