; ======================================================================== 
;  execution file : QUENDAR.EXE  (transfer *.rbt to *.asm)  version : 2.0  
;  made by QUENDAR, the rawbits converter of the TALVEN/QUENDAR project 
;  input  file :  short.RBT 
;  output file :  short.asm 
;  date/time   :  Tue Dec 22 01:03:21 2026
; ======================================================================== 
