; ======================================================================== 
;  execution file : QUENDAR.EXE  (transfer *.rbt to *.asm)  version : 2.0  
;  made by QUENDAR, the rawbits converter of the TALVEN/QUENDAR project 
;  input  file :  demo.rbt 
;  output file :  demo.asm 
;  date/time   :  Thu Mar 06 14:20:00 1997
; ======================================================================== 
        DB       00H,  00H,  1cH                               ;Hex code number 
        DB      0ffH,  04H,  00H, 0b0H, 0fbH,  9aH,  55H,  0eH ; offset = 0H 
        DB       0fH,  33H, 0a5H,  69H, 0f0H,  0eH, 0aaH, 0ccH
        DB       33H,  55H, 0aaH,  88H,  77H,  66H,  88H,  44H ; offset = 10H 
        DB       22H, 0cdH, 0f1H, 0f4H
; ======================================================================== 
;                   End  of  demo.asm file       Chksum :  da6H         
; ======================================================================== 
