; ======================================================================== 
;  execution file : QUENDAR.EXE  (transfer *.rbt to *.asm)  version : 2.0  
;  made by QUENDAR, the rawbits converter of the TALVEN/QUENDAR project 
;  input  file :  decdemo5.rbt 
;  output file :  decdemo5.asm 
;  date/time   :  Tue Dec 22 03:58:14 2026
; ======================================================================== 
        DB       00H,  2eH,  63H                               ;Hex code number 
        DB      0ffH,  04H, 0e8H,  8cH, 0f1H, 0feH, 0ffH, 0faH ; offset = 0H 
        DB       7fH, 0ffH, 0ffH, 0feH, 0ffH, 0f6H,  74H, 0cfH
        DB       7fH, 0feH,  4fH, 0bfH, 0cdH, 0afH,  7fH, 0adH ; offset = 10H 
        DB      0dfH,  9bH, 0ffH,  2fH, 0deH, 0f7H, 0ffH, 0dfH
        DB      0feH, 0d9H, 0faH, 0fdH,  7fH, 0ffH, 0f7H,  26H ; offset = 20H 
        DB       7fH, 0abH, 0f3H, 0fdH, 0feH, 0dfH, 0c6H, 0ffH
        DB       3fH, 0ffH, 0bfH, 0ffH,  7dH, 0ffH, 0f5H, 0a3H ; offset = 30H 
        DB      0f9H, 0ffH, 0ffH, 0feH, 0ddH,  3fH, 0ffH, 0f3H
        DB      0feH, 0dfH, 0adH, 0f1H, 0dfH, 0efH,  7fH, 0ffH ; offset = 40H 
        DB       7fH, 0bfH,  9eH, 0efH,  63H, 0ebH, 0d7H, 0f5H
        DB      0fbH,  9fH, 0ebH, 0feH,  3fH, 0dfH, 0ffH,  67H ; offset = 50H 
        DB      0beH,  7fH, 0f9H, 0ffH, 0ffH,  6fH, 0feH, 0fcH
        DB      0f7H, 0efH, 0afH, 0cfH, 0ffH, 0f6H,  6cH, 0ffH ; offset = 60H 
        DB      0bfH,  3fH, 0e9H, 0bbH,  9bH,  6eH, 0ddH, 0f6H
        DB      0ffH, 0bfH, 0ffH, 0eeH, 0dfH, 0efH, 0f7H, 0e2H ; offset = 70H 
        DB      0faH, 0f9H,  7bH, 0feH, 0e9H, 0bfH, 0ebH, 0fdH
        DB      0bfH, 0e6H, 0feH, 0feH, 0bfH, 0cbH, 0eeH, 0ffH ; offset = 80H 
        DB       7fH, 0deH, 0fbH, 0ffH, 0edH,  53H, 0f6H, 0feH
        DB      0ffH, 0ffH, 0feH, 0feH, 0d5H, 0afH, 0d9H,  7fH ; offset = 90H 
        DB      0ffH,  3fH, 0ffH, 0cbH, 0ffH, 0ceH, 0bfH, 0f7H
        DB      0fbH, 0ffH,  7eH, 0dfH, 0fdH,  6fH, 0eaH, 0ffH ; offset = a0H 
        DB      0efH, 0ffH,  6cH, 0dcH, 0ffH, 0bfH,  6bH,  3bH
        DB      0f7H, 0ffH, 0ffH,  69H, 0ffH,  9aH,  7fH, 0ffH ; offset = b0H 
        DB      0ddH, 0e7H, 0ffH, 0efH, 0c7H, 0fdH,  6eH,  9bH
        DB      0fdH,  4bH, 0fdH, 0dbH, 0dbH, 0ffH, 0fcH,  4fH ; offset = c0H 
        DB      0b6H, 0bbH,  99H,  0dH, 0f1H, 0feH, 0f3H, 0daH
        DB      0f3H, 0ffH, 0bfH, 0bfH, 0a6H, 0ffH, 0ecH,  7bH ; offset = d0H 
        DB      0fbH, 0feH,  7cH,  3fH, 0fdH,  7eH, 0e9H, 0f7H
        DB      0ffH, 0fbH, 0ffH, 0feH, 0faH, 0f7H, 0ddH, 0bfH ; offset = e0H 
        DB      0bbH,  79H,  7fH, 0f8H, 0efH, 0bdH, 0ffH,  9fH
        DB      0cdH, 0fbH, 0ffH, 0dbH, 0f7H, 0ffH, 0dfH, 0bfH ; offset = f0H 
        DB       7fH, 0fcH, 0fbH, 0efH, 0feH,  67H,  7cH,  7eH
        DB      0ddH, 0f7H,  9eH, 0e7H,  7fH, 0ffH, 0bbH, 0cfH ; offset = 100H 
        DB       6fH, 0fdH, 0a5H, 0beH, 0bfH,  7fH, 0d7H, 0fdH
        DB      0fbH, 0bbH,  1aH, 0e7H,  4fH,  3fH,  7bH, 0ecH ; offset = 110H 
        DB      0fbH, 0ffH, 0bfH,  7fH, 0ffH, 0f7H, 0fdH, 0ffH
        DB       8bH,  80H, 0fdH, 0fbH,  7fH,  2fH,  5fH, 0e6H ; offset = 120H 
        DB       35H, 0feH, 0daH, 0fdH,  8bH, 0f7H, 0bdH, 0ffH
        DB      0fdH,  57H, 0e6H, 0fbH, 0fdH,  7fH, 0fcH, 0bfH ; offset = 130H 
        DB      0beH, 0ceH, 0bfH, 0b9H, 0f9H, 0f3H,  6eH,  9eH
        DB       6dH, 0fdH, 0f2H, 0ffH, 0cfH, 0efH,  9fH, 0ffH ; offset = 140H 
        DB       2fH, 0f6H,  5fH, 0ffH, 0f7H, 0f5H, 0bfH, 0feH
        DB       6eH, 0faH, 0ffH, 0dfH, 0fdH,  77H, 0bbH, 0fdH ; offset = 150H 
        DB      0f6H, 0feH, 0f6H,  77H, 0f6H, 0ffH,  6fH, 0ffH
        DB      0feH, 0f7H, 0cfH, 0b7H, 0c7H,  1bH, 0d8H, 0b3H ; offset = 160H 
        DB       3fH, 0ffH, 0ffH,  3eH, 0efH, 0ddH,  5fH,  9fH
        DB       7fH, 0f7H,  57H,  26H, 0ffH, 0fbH, 0dfH, 0fdH ; offset = 170H 
        DB       6bH, 0a9H, 0e6H, 0ffH, 0feH, 0ffH,  7fH,  6bH
        DB      0baH, 0f5H, 0e7H, 0cdH, 0ffH, 0fdH, 0dfH,  9fH ; offset = 180H 
        DB       63H, 0ffH, 0bdH,  77H,  7dH, 0a7H, 0a6H, 0e1H
        DB      0f5H, 0f7H, 0dbH,  99H, 0fdH, 0bfH,  7fH, 0beH ; offset = 190H 
        DB      0fcH, 0feH, 0fbH, 0ffH,  3eH, 0a9H, 0ebH, 0f7H
        DB      0ffH, 0feH, 0efH,  6aH,  9eH, 0ffH, 0feH, 0baH ; offset = 1a0H 
        DB      0fbH, 0cdH, 0f7H,  7fH, 0fdH,  7bH, 0feH, 0fbH
        DB      0bfH, 0bdH, 0fbH, 0ffH, 0ffH, 0ddH, 0bfH, 0d8H ; offset = 1b0H 
        DB       99H, 0feH, 0b9H, 0fbH, 0efH, 0ffH, 0f3H,  2dH
        DB      0dfH, 0e5H, 0dbH,  7fH, 0f6H, 0ffH, 0efH, 0b4H ; offset = 1c0H 
        DB      0efH, 0eeH, 0ddH, 0ecH, 0feH, 0a6H,  7dH,  3dH
        DB      0feH,  5bH, 0f7H,  7fH, 0efH,  3bH,  77H, 0fdH ; offset = 1d0H 
        DB      0feH, 0ffH, 0f6H, 0eeH, 0a7H, 0efH,  7bH, 0faH
        DB       2bH,  97H, 0d9H, 0f1H,  39H, 0bbH, 0edH, 0fdH ; offset = 1e0H 
        DB       2fH,  7fH, 0bfH, 0f6H,  77H, 0dbH,  8fH, 0eaH
        DB      0dfH, 0f7H, 0ffH, 0ffH,  6eH, 0ffH,  6bH, 0b6H ; offset = 1f0H 
        DB      0ffH, 0baH, 0ffH, 0dfH, 0bdH, 0ffH, 0ffH,  67H
        DB       57H,  7fH, 0f7H, 0e5H, 0b7H, 0afH, 0bfH,  7eH ; offset = 200H 
        DB      0b3H, 0d5H,  4dH,  1bH, 0feH, 0c3H, 0efH, 0eeH
        DB       9fH, 0feH, 0f7H, 0e3H, 0f9H,  7fH, 0ffH, 0fbH ; offset = 210H 
        DB       9fH, 0feH, 0e9H, 0ebH, 0fbH, 0f5H, 0edH,  9dH
        DB      0e6H, 0f7H, 0eeH, 0bfH, 0ffH, 0fbH,  18H, 0bdH ; offset = 220H 
        DB       7eH, 0e7H, 0bdH, 0f5H, 0e7H, 0bfH, 0fdH, 0ffH
        DB      0aeH, 0fbH,  67H, 0ffH, 0bfH, 0a9H,  57H,  56H ; offset = 230H 
        DB       7eH, 0efH, 0ffH,  2dH, 0ffH, 0ffH, 0faH,  6fH
        DB      0fcH, 0efH, 0ffH, 0e4H, 0f7H, 0e6H, 0ffH,  7fH ; offset = 240H 
        DB      0faH,  6dH, 0feH, 0f9H, 0ffH, 0b3H, 0d7H, 0efH
        DB       7fH, 0f3H, 0feH, 0f6H, 0fdH,  9bH, 0dfH,  75H ; offset = 250H 
        DB      0feH,  7fH,  5eH, 0cfH, 0bfH, 0c7H,  9bH, 0dfH
        DB      0deH, 0beH, 0efH,  6fH, 0efH, 0e7H, 0edH,  6aH ; offset = 260H 
        DB      0d5H, 0fbH,  9eH, 0ffH, 0fbH, 0b9H, 0fbH, 0dfH
        DB       4bH, 0efH, 0f9H, 0c6H, 0c2H, 0b6H, 0f3H, 0fcH ; offset = 270H 
        DB      0deH,  5fH, 0ffH, 0e2H, 0e7H, 0f7H, 0bfH, 0fcH
        DB      0bfH, 0faH, 0ffH, 0ffH, 0fbH, 0ffH, 0ffH, 0bbH ; offset = 280H 
        DB      0f9H, 0fcH, 0e7H, 0ebH, 0bfH, 0fbH,  28H, 0feH
        DB      0efH, 0adH, 0bfH,  7fH, 0f7H, 0deH,  9fH, 0f9H ; offset = 290H 
        DB      0ffH, 0fcH,  3eH, 0fbH,  6aH, 0feH, 0deH, 0ffH
        DB      0fbH, 0bfH, 0d9H, 0ddH,  7dH, 0ecH, 0afH, 0bfH ; offset = 2a0H 
        DB      0ffH, 0efH, 0bdH, 0edH, 0ebH,  39H, 0cfH, 0bfH
        DB      0fdH,  9bH, 0f7H,  3eH, 0f7H, 0a7H,  6fH, 0d7H ; offset = 2b0H 
        DB      0e3H, 0fbH, 0fcH, 0dfH, 0f7H, 0afH, 0cbH, 0ffH
        DB       9fH,  7dH, 0bfH, 0ffH, 0feH, 0dfH,  66H, 0efH ; offset = 2c0H 
        DB       6eH,  7fH, 0faH, 0f2H, 0f7H,  31H, 0ffH, 0feH
        DB      0eeH,  7fH, 0feH, 0bfH, 0eaH, 0ffH,  1eH, 0f5H ; offset = 2d0H 
        DB       7fH, 0ebH, 0a7H,  71H,  2dH,  1eH, 0b7H, 0ffH
        DB       7fH,  1fH, 0ffH, 0fdH, 0bfH, 0ddH, 0ffH, 0ebH ; offset = 2e0H 
        DB      0ffH, 0f3H, 0ebH, 0ddH,  7fH, 0f4H, 0ffH,  6eH
        DB      0bcH, 0cfH, 0efH, 0dfH, 0efH,  77H, 0efH, 0ddH ; offset = 2f0H 
        DB      0deH, 0ffH, 0fbH, 0fdH, 0efH, 0ffH, 0ffH, 0fdH
        DB      0deH, 0f9H, 0ffH, 0ffH,  9bH, 0f7H, 0beH, 0beH ; offset = 300H 
        DB      0ffH, 0efH, 0fdH,  6fH, 0ffH, 0d7H, 0feH, 0bfH
        DB       69H,  7eH, 0f7H,  99H, 0f9H, 0e6H, 0deH, 0bfH ; offset = 310H 
        DB      0f9H,  86H, 0ffH, 0deH, 0ffH, 0dcH, 0ffH, 0ffH
        DB      0afH, 0ffH, 0dfH,  9bH, 0f7H, 0ffH, 0ffH, 0dfH ; offset = 320H 
        DB      0feH,  7dH,  75H, 0b7H, 0bfH, 0beH,  79H,  7dH
        DB      0ffH, 0ffH,  87H, 0ffH, 0fbH, 0c7H, 0feH,  77H ; offset = 330H 
        DB      0efH, 0ffH, 0bbH, 0fbH,  9dH,  77H, 0dbH,  5fH
        DB       76H, 0b7H,  6dH, 0f4H,  7aH, 0ffH, 0dbH, 0beH ; offset = 340H 
        DB      0ffH, 0d1H, 0ffH, 0ffH,  77H,  7fH, 0feH, 0dfH
        DB      0f3H, 0f7H, 0efH, 0ebH, 0bfH,  9fH, 0bfH,  9bH ; offset = 350H 
        DB       73H,  7fH, 0f7H, 0feH, 0cbH, 0f6H, 0ffH, 0bcH
        DB       46H,  7fH,  7fH, 0ffH,  3fH, 0fbH, 0bbH, 0bdH ; offset = 360H 
        DB       7fH, 0efH, 0ddH, 0c7H, 0e6H, 0d7H, 0f7H, 0bfH
        DB       7fH, 0d8H, 0ffH, 0ffH, 0c6H, 0beH,  6dH, 0fbH ; offset = 370H 
        DB      0bbH, 0ffH, 0fdH,  5fH, 0dfH, 0ffH, 0afH, 0efH
        DB      0bbH, 0d9H, 0bfH,  7fH, 0deH, 0f7H, 0d7H,  9cH ; offset = 380H 
        DB      0bfH, 0cfH, 0bfH, 0f7H, 0ffH, 0f7H,  5fH, 0fdH
        DB      0c9H, 0fdH, 0ffH, 0ffH,  7eH,  6aH, 0eeH, 0efH ; offset = 390H 
        DB      0adH, 0ffH, 0efH,  3fH,  7fH, 0bfH, 0e3H, 0ffH
        DB      0ffH, 0feH, 0f7H, 0faH, 0fbH, 0cfH, 0ffH, 0b5H ; offset = 3a0H 
        DB      0cfH,  6cH,  9aH,  6fH, 0efH, 0f4H, 0d5H, 0bfH
        DB       6eH, 0ffH, 0ffH, 0ffH, 0f5H, 0f6H,  7bH, 0dfH ; offset = 3b0H 
        DB       93H, 0beH, 0feH, 0ffH, 0ffH, 0b6H, 0ebH,  66H
        DB      0fdH, 0afH,  7fH,  7fH, 0ecH, 0b5H, 0efH, 0e7H ; offset = 3c0H 
        DB      0fbH,  9bH, 0bdH, 0dfH, 0f9H, 0fbH,  7fH,  3bH
        DB      0fdH,  4fH, 0afH, 0bbH, 0f9H, 0fdH, 0cfH, 0f8H ; offset = 3d0H 
        DB      0efH, 0f5H, 0dfH, 0e9H, 0fbH, 0ffH, 0ffH, 0f7H
        DB       7fH, 0b7H, 0dfH,  79H, 0fbH,  1fH,  7fH,  7eH ; offset = 3e0H 
        DB       6dH,  7eH, 0f0H, 0ffH,  5fH,  47H, 0dfH,  5fH
        DB       33H, 0bcH, 0bfH,  9dH, 0f9H, 0f3H, 0bfH,  33H ; offset = 3f0H 
        DB      0f9H, 0feH, 0fcH, 0fdH, 0f5H,  9bH, 0deH, 0f9H
        DB      0dfH, 0faH,  3eH, 0fcH, 0ffH,  66H, 0ffH,  99H ; offset = 400H 
        DB      0f8H, 0fbH, 0e8H, 0dfH, 0eeH, 0f5H, 0fbH, 0bfH
        DB      0e7H,  37H, 0a6H, 0bfH, 0faH,  7fH, 0fcH, 0b3H ; offset = 410H 
        DB      0efH, 0c7H, 0fcH, 0d7H, 0a7H, 0ffH, 0f6H, 0ffH
        DB      0ebH, 0feH,  7bH, 0f7H,  3dH, 0bfH, 0a9H, 0a9H ; offset = 420H 
        DB       7fH, 0ffH,  7dH, 0ffH, 0ffH, 0fbH, 0dfH, 0faH
        DB       7bH, 0faH, 0ffH, 0afH, 0ffH, 0e6H, 0deH, 0fbH ; offset = 430H 
        DB      0feH, 0f7H,  5fH,  6fH, 0f2H, 0b8H, 0bfH, 0efH
        DB       3fH, 0ffH, 0f3H, 0ffH, 0e6H, 0aaH, 0fdH,  9cH ; offset = 440H 
        DB      0f7H, 0d7H,  3bH, 0eeH,  43H, 0ffH, 0ffH, 0fbH
        DB       9aH, 0aeH, 0efH, 0faH,  2fH, 0ffH, 0b7H, 0bbH ; offset = 450H 
        DB       67H, 0efH, 0ffH, 0b7H, 0fdH, 0faH,  27H, 0cfH
        DB      0ffH, 0eaH, 0fbH, 0fdH, 0bfH, 0a6H, 0feH, 0eeH ; offset = 460H 
        DB       0fH, 0abH, 0ffH,  7fH,  7fH, 0ffH, 0b7H, 0deH
        DB      0cdH, 0eeH, 0bfH, 0dcH, 0feH, 0feH,  05H, 0ffH ; offset = 470H 
        DB      0ddH, 0afH, 0d9H, 0efH, 0bdH, 0ffH, 0eaH, 0ffH
        DB      0fbH, 0ffH, 0d3H, 0ffH,  6eH, 0efH,  7fH, 0fcH ; offset = 480H 
        DB      0d6H, 0d1H,  97H, 0ffH,  7dH, 0f6H,  6fH,  6aH
        DB       7eH, 0f7H, 0f7H,  9bH, 0ffH, 0f5H, 0ffH, 0ffH ; offset = 490H 
        DB      0ffH,  8fH, 0abH, 0ffH, 0f2H,  7bH, 0dfH,  3fH
        DB      0f2H, 0ffH, 0bfH,  9bH, 0efH,  3dH, 0e7H, 0feH ; offset = 4a0H 
        DB      0efH, 0f6H, 0deH, 0fdH,  7eH, 0ffH, 0edH, 0ffH
        DB      0ffH,  3cH,  7fH,  6dH, 0d7H,  9fH,  9bH,  64H ; offset = 4b0H 
        DB      0e6H, 0dfH, 0bfH, 0b6H, 0dbH, 0ffH, 0bfH,  9fH
        DB       67H, 0ffH,  3dH,  9eH, 0d5H, 0ffH, 0ffH, 0ffH ; offset = 4c0H 
        DB       7bH,  77H, 0ffH, 0f5H, 0bfH, 0f9H, 0feH,  2fH
        DB      0deH, 0dfH, 0efH, 0f7H, 0feH,  7fH, 0f5H,  8bH ; offset = 4d0H 
        DB      0ffH,  7fH, 0dfH, 0bdH,  77H, 0fdH, 0dbH, 0ffH
        DB      0fdH,  62H, 0b6H, 0f3H, 0ffH,  9eH, 0ffH, 0ffH ; offset = 4e0H 
        DB      0f7H, 0fbH, 0bdH, 0cfH,  39H, 0fbH,  9eH, 0f6H
        DB      0ffH, 0fbH, 0ffH, 0fdH, 0ffH, 0fdH,  9bH, 0ffH ; offset = 4f0H 
        DB      0deH, 0f7H, 0fcH, 0bbH, 0ffH, 0bdH,  3fH, 0fbH
        DB       77H, 0fbH, 0fdH, 0ffH, 0f7H,  5fH, 0ffH, 0ffH ; offset = 500H 
        DB      0bfH, 0ffH, 0b7H, 0e6H, 0ffH, 0ffH, 0daH, 0ffH
        DB       6bH, 0e3H, 0efH, 0cfH, 0d7H, 0feH, 0ffH,  07H ; offset = 510H 
        DB      0fbH, 0daH, 0dfH, 0deH, 0efH, 0ffH,  7fH, 0bfH
        DB       79H, 0f2H, 0f1H, 0a9H, 0ccH, 0e7H, 0dbH, 0c2H ; offset = 520H 
        DB      0f7H, 0bbH, 0bfH, 0ffH, 0fdH, 0feH, 0f7H, 0ffH
        DB      0f3H, 0bcH,  3fH, 0ffH,  6dH, 0deH, 0ffH,  9eH ; offset = 530H 
        DB       75H, 0ffH, 0fdH, 0ffH, 0ffH,  63H,  7bH, 0bdH
        DB       6cH, 0ffH, 0bfH, 0ffH, 0dfH, 0efH, 0efH,  2bH ; offset = 540H 
        DB      0fdH,  9bH, 0fbH, 0ddH, 0bcH, 0cfH, 0efH, 0f7H
        DB      0f9H, 0bfH, 0bfH, 0fdH, 0deH, 0f6H, 0fbH, 0ebH ; offset = 550H 
        DB      0cfH, 0ffH, 0deH, 0b5H,  3bH, 0fbH, 0e6H,  9dH
        DB       4fH, 0d3H, 0ebH, 0f5H, 0feH, 0bbH, 0afH, 0feH ; offset = 560H 
        DB      0ffH, 0dfH, 0fbH, 0baH,  7fH, 0dfH, 0ddH, 0deH
        DB      0bfH, 0d6H,  84H, 0e1H, 0f7H, 0efH, 0ffH, 0b7H ; offset = 570H 
        DB      0f7H, 0ffH, 0f7H, 0d7H,  5fH,  5fH, 0f7H, 0edH
        DB      0dfH, 0efH,  3fH,  3dH, 0edH, 0ccH,  6fH,  6bH ; offset = 580H 
        DB      0deH, 0ffH,  5fH, 0f7H, 0fcH, 0beH,  69H, 0feH
        DB       8fH, 0b9H, 0fdH, 0bdH, 0f7H,  7fH, 0fdH, 0f9H ; offset = 590H 
        DB       9fH, 0fcH, 0dfH, 0aeH,  9bH, 0feH, 0d7H, 0feH
        DB      0bfH,  79H,  6fH, 0b5H,  7fH, 0cfH, 0fdH,  7fH ; offset = 5a0H 
        DB      0e7H,  7bH, 0f3H, 0f9H, 0b7H,  2eH, 0ffH, 0ffH
        DB       7fH, 0e6H, 0ffH, 0fdH, 0e7H, 0b4H,  47H, 0ffH ; offset = 5b0H 
        DB      0deH, 0ffH, 0ffH, 0feH,  7eH,  7fH, 0f5H, 0ffH
        DB      0fdH,  9eH,  7bH,  6fH, 0fdH, 0abH, 0a9H, 0bfH ; offset = 5c0H 
        DB      0ccH, 0ffH, 0b6H, 0ffH, 0daH,  3fH,  66H,  5fH
        DB      0ffH, 0ffH, 0e3H, 0fbH, 0b7H,  6eH, 0ffH, 0ffH ; offset = 5d0H 
        DB      0efH, 0feH,  6bH, 0feH,  3fH,  2eH, 0fcH,  3fH
        DB      0b7H, 0fdH, 0deH, 0ebH, 0b7H, 0ffH, 0f7H, 0efH ; offset = 5e0H 
        DB       87H,  97H, 0ebH, 0d9H, 0ffH, 0fdH, 0efH,  9aH
        DB      0ffH, 0aaH, 0d7H, 0feH, 0c2H, 0ffH, 0bfH, 0a1H ; offset = 5f0H 
        DB      0fdH,  7cH,  3cH, 0f7H, 0b6H, 0fcH, 0fbH, 0feH
        DB      0e7H, 0efH, 0d7H, 0fbH, 0e6H, 0a7H, 0f7H, 0deH ; offset = 600H 
        DB      0faH, 0efH, 0d2H, 0bfH,  26H,  9fH,  4bH, 0ffH
        DB       7fH, 0f9H, 0cfH, 0ffH, 0b7H, 0efH, 0feH,  7dH ; offset = 610H 
        DB      0afH, 0d9H, 0fbH, 0bfH, 0dfH, 0efH, 0f7H, 0dbH
        DB      0bfH, 0ffH, 0fdH,  6bH, 0fbH, 0ddH, 0f3H, 0ffH ; offset = 620H 
        DB      0fbH, 0ffH, 0bfH, 0ffH,  6cH,  67H, 0eeH, 0ffH
        DB       5fH, 0eaH,  9fH, 0ffH, 0ffH,  7eH, 0fdH, 0bfH ; offset = 630H 
        DB      0f6H,  36H, 0f9H, 0f7H, 0d9H, 0ffH, 0efH,  7dH
        DB      0d5H,  6fH,  99H, 0f2H, 0caH, 0ffH, 0ffH, 0ffH ; offset = 640H 
        DB      0fbH,  9dH, 0abH, 0deH, 0f8H, 0beH, 0dfH, 0fbH
        DB      0f6H, 0cdH, 0ebH, 0ebH, 0e7H, 0cfH, 0fdH, 0e6H ; offset = 650H 
        DB       97H, 0ffH, 0ffH, 0efH, 0feH, 0f7H, 0ffH,  9fH
        DB       3eH, 0bfH,  5fH, 0e9H,  7fH, 0dfH,  6eH, 0bfH ; offset = 660H 
        DB      0dcH,  7aH, 0ffH, 0bdH, 0c1H,  77H,  5fH, 0f7H
        DB      0dbH, 0bcH, 0f6H, 0bfH, 0efH,  7fH, 0ffH, 0f9H ; offset = 670H 
        DB      0d7H, 0feH,  7bH, 0bdH, 0afH, 0fdH, 0deH, 0f3H
        DB       6eH, 0eeH, 0ffH, 0ffH,  4fH, 0feH, 0feH,  96H ; offset = 680H 
        DB      0feH, 0efH, 0dcH, 0efH,  77H, 0fbH, 0f7H, 0feH
        DB      0ffH, 0ffH, 0fdH, 0ffH, 0feH,  99H, 0fbH,  56H ; offset = 690H 
        DB      0bfH,  7fH,  7fH, 0bfH, 0f9H, 0dfH, 0fcH, 0dfH
        DB       7fH, 0fdH, 0fbH, 0d9H,  37H, 0adH,  53H,  37H ; offset = 6a0H 
        DB      0ffH, 0f9H, 0a6H, 0ffH,  77H, 0ffH, 0ffH, 0dfH
        DB      0ddH,  2eH, 0ffH, 0deH, 0ffH, 0dfH,  8dH,  3eH ; offset = 6b0H 
        DB      0fdH,  7fH, 0feH, 0faH, 0afH, 0dbH, 0beH, 0f9H
        DB       5eH, 0beH,  5bH, 0ffH, 0f7H, 0a6H, 0dfH, 0ffH ; offset = 6c0H 
        DB      0fdH, 0ffH, 0c6H, 0dfH, 0fbH, 0efH,  99H, 0fdH
        DB       5fH, 0feH, 0ffH,  6fH, 0eaH, 0f7H, 0feH,  8fH ; offset = 6d0H 
        DB       7bH, 0feH, 0ffH, 0beH, 0adH, 0ffH, 0bfH, 0bfH
        DB       7fH, 0f4H, 0fdH,  66H,  31H, 0dfH, 0edH, 0cbH ; offset = 6e0H 
        DB       9bH, 0ffH, 0bfH, 0feH, 0bbH, 0cfH, 0bdH,  5eH
        DB      0faH, 0f6H, 0dfH,  77H, 0bfH,  7fH, 0f7H,  7fH ; offset = 6f0H 
        DB      0fbH,  7eH, 0ffH, 0ffH, 0bdH,  66H, 0faH, 0f5H
        DB      0f7H,  76H, 0fbH, 0ffH, 0a3H,  87H, 0ffH, 0d4H ; offset = 700H 
        DB      0dfH,  73H, 0efH,  3fH, 0ffH, 0e4H, 0efH, 0fcH
        DB       3dH, 0bfH,  61H,  71H, 0bfH, 0b5H, 0fdH, 0feH ; offset = 710H 
        DB      0ffH, 0bbH, 0abH, 0beH, 0fdH,  9bH, 0ffH,  6dH
        DB      0dfH, 0fbH,  6fH, 0dfH,  67H, 0ffH,  6fH, 0deH ; offset = 720H 
        DB      0ffH,  57H, 0fbH, 0efH, 0fdH, 0ffH,  2eH,  7dH
        DB       7fH,  7eH, 0ffH,  3eH, 0bdH, 0fbH, 0efH,  46H ; offset = 730H 
        DB      0d7H,  2fH, 0feH,  9aH, 0beH,  99H, 0fbH, 0efH
        DB       6eH, 0cfH, 0abH,  6fH, 0ffH, 0f7H, 0ffH, 0f7H ; offset = 740H 
        DB      0eeH,  7fH, 0efH, 0f2H, 0bfH, 0e7H,  5fH, 0f3H
        DB      0e6H,  9fH, 0d3H, 0feH,  2fH,  7fH,  75H, 0ffH ; offset = 750H 
        DB      0ffH, 0f7H, 0d6H, 0fdH, 0bfH, 0cfH, 0faH, 0e9H
        DB      0bfH, 0ffH, 0ffH, 0fcH,  9aH, 0f9H, 0fcH,  2fH ; offset = 760H 
        DB      0ffH, 0ddH, 0f6H,  6eH, 0b1H, 0b5H,  5bH, 0ffH
        DB      0fbH,  67H, 0e5H,  7fH, 0fbH, 0ffH, 0ffH, 0ffH ; offset = 770H 
        DB      0bfH,  6fH, 0feH,  7fH, 0d7H, 0ffH, 0ffH, 0feH
        DB       3dH, 0b9H,  77H,  75H, 0b5H, 0feH, 0f7H, 0efH ; offset = 780H 
        DB      0fbH,  7fH, 0d6H, 0bfH, 0edH,  6fH,  9bH, 0efH
        DB      0dfH,  7fH, 0f7H,  3fH, 0afH, 0fbH, 0baH, 0dfH ; offset = 790H 
        DB      0ffH, 0fdH, 0f7H,  7fH, 0efH, 0fbH, 0ffH, 0ffH
        DB      0e9H,  7fH, 0feH,  66H, 0bdH, 0f6H, 0feH, 0ffH ; offset = 7a0H 
        DB      0f7H, 0dfH, 0adH, 0ffH, 0f6H, 0feH,  3fH, 0d5H
        DB      0aaH, 0dfH,  36H,  7fH,  9fH,  7bH,  7fH, 0bfH ; offset = 7b0H 
        DB      0f1H,  7eH, 0faH, 0bdH, 0ffH, 0bfH,  1fH,  7dH
        DB      0dfH, 0feH, 0bfH, 0ffH, 0f5H, 0f7H,  72H, 0feH ; offset = 7c0H 
        DB       3dH, 0feH,  2fH,  9dH,  6dH, 0feH,  5fH, 0f7H
        DB       7fH, 0feH,  6bH, 0d9H,  7cH, 0bfH, 0f3H, 0bfH ; offset = 7d0H 
        DB      0fbH,  73H, 0abH, 0ffH, 0eeH, 0e6H, 0dcH, 0ffH
        DB      0ebH,  98H, 0f6H,  53H,  7fH, 0fbH, 0ffH,  7bH ; offset = 7e0H 
        DB      0fdH, 0f7H, 0ffH, 0deH,  17H,  6fH, 0efH, 0edH
        DB       3fH,  7dH, 0e6H,  25H, 0bfH,  7eH, 0e6H, 0ffH ; offset = 7f0H 
        DB       9bH,  7dH, 0ffH,  7fH, 0ffH, 0e6H,  7eH, 0efH
        DB      0dbH, 0dfH, 0fdH, 0beH, 0b7H, 0d5H,  7fH, 0efH ; offset = 800H 
        DB       3fH,  7fH, 0bfH, 0e9H, 0fdH,  5fH, 0e7H, 0ffH
        DB      0eeH, 0ffH,  9fH, 0ffH,  7fH, 0efH, 0f3H, 0faH ; offset = 810H 
        DB      0d6H, 0ebH, 0bfH,  7fH, 0ffH,  73H,  0fH,  67H
        DB      0fcH, 0f9H, 0ffH, 0feH, 0a9H, 0f7H, 0ffH, 0ffH ; offset = 820H 
        DB      0ffH,  7cH,  7fH, 0efH, 0fdH, 0f7H,  9bH, 0c2H
        DB       5eH, 0ffH, 0cfH, 0bdH,  9bH,  7fH,  35H, 0ddH ; offset = 830H 
        DB      0deH, 0feH, 0f6H, 0efH, 0a7H, 0ffH, 0fdH,  7eH
        DB      0f7H, 0feH, 0f7H, 0eeH, 0f7H, 0c7H, 0beH, 0c7H ; offset = 840H 
        DB       7fH, 0a6H, 0eeH, 0ffH, 0bfH, 0edH, 0efH, 0ffH
        DB       73H,  3dH, 0eeH, 0cfH, 0ffH, 0feH, 0ffH, 0b7H ; offset = 850H 
        DB      0f3H,  4dH, 0ffH, 0efH, 0ddH, 0bfH, 0f9H, 0fdH
        DB      0efH,  5fH, 0ffH, 0ffH, 0bfH,  9fH,  7fH,  77H ; offset = 860H 
        DB      0feH,  9fH, 0fbH,  5fH, 0afH, 0ffH, 0ffH, 0efH
        DB      0ffH, 0bdH,  6aH, 0d2H, 0bfH, 0f7H, 0b5H, 0dfH ; offset = 870H 
        DB       9fH,  6fH,  1fH,  9aH, 0fbH, 0b4H,  2fH, 0ffH
        DB      0dfH, 0efH, 0fdH, 0ebH, 0fdH, 0beH, 0f6H,  99H ; offset = 880H 
        DB      0fbH, 0cfH, 0bfH, 0efH, 0ffH, 0ffH, 0feH, 0ffH
        DB       5eH, 0fdH,  1fH, 0ffH, 0fdH, 0bfH,  7aH, 0faH ; offset = 890H 
        DB      0d7H, 0dfH, 0ffH,  3fH, 0e6H, 0ffH, 0f5H, 0dbH
        DB      0eaH, 0feH, 0ffH,  1bH, 0f7H, 0f7H, 0dbH, 0ffH ; offset = 8a0H 
        DB       7fH, 0fbH, 0deH, 0ffH, 0fdH, 0adH, 0fbH,  7fH
        DB      0bbH, 0f9H,  76H, 0afH, 0f2H, 0b8H, 0bdH,  5fH ; offset = 8b0H 
        DB      0dfH, 0ebH, 0ffH, 0f5H,  79H, 0ffH, 0ffH,  5bH
        DB      0dbH,  57H, 0f9H, 0dfH, 0d7H,  6fH, 0feH,  4aH ; offset = 8c0H 
        DB       9cH, 0efH, 0ffH, 0cfH, 0f6H,  59H, 0e7H, 0fbH
        DB      0ffH,  7fH,  26H, 0efH, 0afH,  77H, 0b7H, 0e9H ; offset = 8d0H 
        DB      0fbH, 0bfH,  19H, 0ffH,  7fH, 0efH, 0faH, 0b7H
        DB      0e9H, 0bfH, 0f6H,  7fH,  7bH, 0d7H, 0f9H, 0ffH ; offset = 8e0H 
        DB      0dbH,  5dH, 0feH,  7fH, 0ffH, 0ffH, 0ffH,  66H
        DB      0bfH,  9fH, 0fbH, 0ffH, 0bbH, 0f9H, 0ffH, 0b6H ; offset = 8f0H 
        DB      0fdH, 0bfH, 0dfH, 0bdH, 0cfH, 0efH, 0ffH, 0bdH
        DB      0f6H, 0bbH, 0ffH, 0abH, 0f9H, 0efH,  7fH, 0faH ; offset = 900H 
        DB      0ffH, 0c7H, 0ebH, 0fdH, 0bfH, 0bfH,  52H, 0ffH
        DB      0f1H,  5bH, 0efH,  9fH,  9eH, 0ffH,  7dH, 0d9H ; offset = 910H 
        DB       6bH, 0f8H, 0dfH, 0feH,  5fH, 0ffH, 0eeH, 0ffH
        DB      0ffH, 0feH,  67H, 0e7H, 0ffH,  6bH, 0eeH, 0f7H ; offset = 920H 
        DB      0f7H, 0fbH, 0fdH, 0fbH,  7dH,  9aH,  8bH, 0ddH
        DB      0d7H, 0ffH, 0ffH, 0f5H, 0fbH,  4fH, 0d5H, 0bbH ; offset = 930H 
        DB      0feH, 0feH, 0f2H, 0ffH,  7fH, 0efH,  7dH,  3bH
        DB       1dH, 0dfH, 0c6H, 0cbH,  75H, 0ffH, 0bfH, 0ffH ; offset = 940H 
        DB       83H, 0fbH, 0fcH, 0f7H, 0baH,  6dH, 0f9H, 0dfH
        DB      0bfH, 0feH, 0fdH,  9fH, 0ffH, 0fdH, 0bfH, 0b9H ; offset = 950H 
        DB      0fdH, 0ebH,  4dH, 0ddH, 0f2H, 0dfH, 0bfH, 0ffH
        DB      0cfH,  3bH, 0dfH, 0ffH, 0faH,  57H, 0b8H, 0fbH ; offset = 960H 
        DB      0e7H, 0dfH, 0ffH,  6fH,  16H, 0e0H,  3bH, 0fdH
        DB      0bfH, 0fdH, 0dfH, 0bfH, 0ffH, 0d5H, 0ffH, 0fdH ; offset = 970H 
        DB      0ffH,  4eH,  7fH, 0eeH, 0d7H, 0fbH, 0beH, 0ffH
        DB       1bH,  3fH,  7cH, 0fdH, 0b6H, 0faH, 0ffH, 0ffH ; offset = 980H 
        DB      0e6H, 0d7H, 0feH, 0dfH, 0ffH, 0efH, 0dbH, 0efH
        DB      0ffH,  5eH, 0ffH, 0d3H, 0ffH,  86H, 0ffH, 0ffH ; offset = 990H 
        DB      0eeH, 0fbH, 0b5H, 0f7H, 0faH, 0beH, 0f2H, 0ffH
        DB      0f3H, 0feH,  97H,  57H, 0f9H, 0ffH, 0beH, 0feH ; offset = 9a0H 
        DB      0efH, 0baH,  69H,  7fH, 0efH, 0ffH, 0f9H,  74H
        DB      0ffH, 0afH, 0fdH, 0ffH, 0feH, 0feH, 0feH,  7fH ; offset = 9b0H 
        DB      0ffH, 0bfH,  6cH, 0ffH, 0ffH, 0dfH,  6dH,  7eH
        DB      0ffH, 0ffH,  2eH, 0fdH, 0d6H, 0ffH, 0f9H,  7fH ; offset = 9c0H 
        DB      0cbH, 0cfH, 0fdH, 0bbH, 0b8H, 0efH,  7fH, 0ffH
        DB      0dbH,  5eH, 0feH,  9bH, 0f1H, 0feH, 0faH, 0f5H ; offset = 9d0H 
        DB      0afH, 0afH, 0f3H, 0f3H, 0ffH,  97H,  5bH, 0f7H
        DB       7dH, 0f7H, 0dfH, 0efH, 0fdH, 0dfH, 0fdH, 0ffH ; offset = 9e0H 
        DB       66H,  3dH, 0dfH,  57H,  67H, 0fdH, 0ffH, 0adH
        DB      0edH, 0bfH, 0fdH, 0ddH,  6dH, 0efH, 0ffH, 0e6H ; offset = 9f0H 
        DB      0eeH,  6bH, 0fbH, 0b9H, 0a7H, 0f9H, 0afH,  7bH
        DB      0feH,  3fH, 0ffH, 0efH, 0ffH, 0bfH, 0feH, 0edH ; offset = a00H 
        DB      0beH, 0ffH, 0d3H, 0e8H,  3dH,  6fH, 0abH, 0feH
        DB      0efH,  6fH,  3eH, 0f9H, 0ffH,  7fH, 0ffH, 0fbH ; offset = a10H 
        DB      0d2H, 0ffH, 0cfH,  7dH, 0ffH,  7fH, 0fcH, 0fbH
        DB       8dH, 0dfH, 0f3H, 0bcH, 0afH, 0f9H,  99H, 0fdH ; offset = a20H 
        DB       53H, 0fbH, 0bfH,  5bH, 0fbH, 0bbH,  4bH,  9eH
        DB      0ffH, 0f7H, 0dcH, 0fbH, 0dfH, 0ebH, 0ffH, 0ebH ; offset = a30H 
        DB      0fdH, 0ffH,  3fH,  66H,  1eH, 0f3H, 0f3H, 0afH
        DB      0dfH, 0ffH,  8fH, 0d6H, 0ffH, 0fcH,  9fH, 0fdH ; offset = a40H 
        DB      0bfH, 0aaH, 0fbH,  7bH, 0cdH,  74H, 0dbH, 0bfH
        DB       79H, 0ffH, 0ffH, 0ffH, 0ffH, 0f9H, 0b7H,  7fH ; offset = a50H 
        DB      0f3H,  6fH,  7dH, 0e3H, 0a7H, 0bbH, 0b7H, 0ffH
        DB       5bH, 0dfH,  4fH,  3cH,  61H, 0d6H, 0bbH, 0fdH ; offset = a60H 
        DB      0ceH, 0ffH,  5fH, 0cdH, 0b7H,  7eH, 0bfH, 0bfH
        DB       9fH, 0bfH, 0bfH,  7bH, 0adH, 0d7H,  86H, 0ffH ; offset = a70H 
        DB      0ffH,  9bH,  1dH, 0ddH, 0f7H, 0edH,  71H, 0fbH
        DB      0efH, 0eaH,  73H, 0bbH, 0feH,  7eH,  3fH, 0feH ; offset = a80H 
        DB      0feH, 0baH, 0f7H, 0ecH, 0beH, 0bbH, 0e6H, 0ffH
        DB      0fdH, 0bfH, 0f7H, 0ffH, 0ffH, 0a7H,  7dH, 0bfH ; offset = a90H 
        DB      0efH, 0afH, 0bfH, 0fdH,  77H, 0ddH, 0e9H, 0d5H
        DB      0ffH, 0ffH, 0baH, 0d9H, 0feH, 0bbH,  7bH, 0d5H ; offset = aa0H 
        DB      0fdH, 0efH, 0ffH, 0ffH, 0f3H, 0ffH, 0e7H, 0ffH
        DB      0ffH, 0efH, 0f3H,  67H,  67H, 0b3H, 0efH,  6fH ; offset = ab0H 
        DB      0d6H, 0fbH, 0cfH, 0efH, 0faH, 0ceH, 0fbH, 0dfH
        DB      0fdH, 0fdH,  76H, 0dcH,  3eH, 0ffH,  7fH,  89H ; offset = ac0H 
        DB      0d7H, 0c7H, 0eaH, 0e6H,  1bH, 0ddH, 0ffH, 0dcH
        DB      0f9H, 0abH, 0d7H, 0efH, 0cbH,  3dH, 0eeH,  73H ; offset = ad0H 
        DB       7fH, 0fdH, 0efH, 0ffH, 0dbH, 0fbH, 0b9H, 0fbH
        DB       7fH, 0e6H, 0ffH,  0fH, 0afH, 0ffH, 0ffH, 0c3H ; offset = ae0H 
        DB      0ffH, 0fbH, 0f3H, 0fbH, 0f7H, 0ffH, 0ddH,  7fH
        DB      0ffH,  7fH, 0e3H, 0ffH, 0dcH, 0bdH,  79H, 0ecH ; offset = af0H 
        DB       53H,  3fH, 0f3H, 0efH, 0fbH, 0efH, 0ffH, 0aeH
        DB      0ffH,  2fH, 0f8H,  9fH, 0ffH, 0d7H,  9fH, 0e7H ; offset = b00H 
        DB      0f7H, 0dfH,  6aH,  7cH, 0cfH, 0e7H,  75H,  7fH
        DB      0f3H, 0ffH,  1fH, 0deH, 0ffH, 0ffH,  7fH,  5bH ; offset = b10H 
        DB      0dfH, 0f7H, 0ffH, 0fbH, 0ffH,  62H, 0f7H,  9bH
        DB       77H,  2fH,  7fH,  67H, 0fbH,  7fH, 0fdH, 0c4H ; offset = b20H 
        DB      0b7H, 0ebH,  7aH,  1eH, 0fdH, 0ffH, 0ffH, 0d1H
        DB      0efH, 0ffH, 0dfH,  7eH, 0a6H, 0ffH, 0b7H, 0feH ; offset = b30H 
        DB      0fbH, 0fdH, 0feH,  7aH,  59H, 0efH, 0cfH, 0aeH
        DB      0ffH, 0ffH, 0fcH, 0f9H, 0ffH, 0feH, 0fbH, 0efH ; offset = b40H 
        DB      0beH, 0e9H, 0dfH, 0ffH,  3fH,  7fH, 0efH,  52H
        DB      0dbH, 0ffH,  7cH, 0dbH, 0bfH, 0eeH, 0ffH,  7bH ; offset = b50H 
        DB      0e7H, 0dfH, 0bfH, 0fbH, 0ebH,  6fH, 0fcH,  4dH
        DB       9eH, 0dbH, 0fbH, 0f7H, 0dfH, 0dbH, 0fbH,  1fH ; offset = b60H 
        DB      0fbH, 0bfH,  53H, 0f7H, 0feH,  4dH, 0d7H,  2fH
        DB      0ffH, 0e6H,  19H, 0baH,  7fH, 0f2H, 0d7H,  75H ; offset = b70H 
        DB      0efH, 0fbH, 0ceH, 0fdH, 0b9H, 0f2H, 0efH,  77H
        DB       7fH,  1fH, 0dbH,  1eH,  87H, 0bfH,  7fH, 0a6H ; offset = b80H 
        DB      0ffH,  67H, 0ffH, 0dfH, 0d8H,  5fH, 0efH,  59H
        DB      0efH, 0ffH, 0bbH, 0ffH,  6fH, 0b9H, 0d7H,  03H ; offset = b90H 
        DB      0afH, 0dfH, 0f6H, 0beH,  61H, 0ffH,  6bH, 0f7H
        DB      0fdH,  7fH, 0f9H, 0ffH,  3fH, 0deH,  77H,  7fH ; offset = ba0H 
        DB      0d9H, 0ffH, 0e9H, 0ddH, 0ddH, 0efH,  35H,  7fH
        DB       6fH,  12H, 0faH, 0bfH, 0ffH, 0bdH, 0fdH, 0f7H ; offset = bb0H 
        DB       7fH, 0feH, 0d5H, 0ffH, 0efH, 0f7H, 0ffH, 0ffH
        DB      0fbH,  4eH, 0dfH, 0c7H, 0bbH,  9bH, 0ffH, 0ffH ; offset = bc0H 
        DB      0faH,  7aH,  7fH, 0ffH,  7fH, 0e7H,  5bH, 0fdH
        DB      0efH, 0efH, 0cfH, 0ffH, 0ffH, 0f5H, 0fcH, 0b8H ; offset = bd0H 
        DB      0ffH, 0ffH, 0e6H,  4fH, 0ffH, 0caH, 0dfH, 0feH
        DB      0ffH, 0ffH, 0feH, 0ffH,  3fH,  97H, 0faH, 0feH ; offset = be0H 
        DB      0fdH, 0efH, 0f7H, 0dfH, 0ddH, 0ffH, 0aeH, 0f1H
        DB      0ffH, 0f9H, 0edH, 0b6H, 0ffH, 0ffH, 0cdH, 0bbH ; offset = bf0H 
        DB      0f7H, 0f7H, 0faH, 0bfH,  3fH, 0ffH, 0fbH, 0bcH
        DB      0e7H, 0ffH, 0f3H,  67H, 0b6H, 0f7H, 0fdH,  6fH ; offset = c00H 
        DB      0ffH, 0ffH,  7dH, 0feH, 0aeH,  7fH, 0efH, 0fbH
        DB      0feH,  0fH, 0dfH, 0f6H, 0bbH, 0edH, 0fbH, 0daH ; offset = c10H 
        DB       99H, 0ffH, 0fdH,  7fH, 0bcH, 0ebH, 0f7H,  6fH
        DB      0f5H, 0ddH, 0fcH, 0ffH, 0ffH, 0ebH, 0fdH,  9eH ; offset = c20H 
        DB       77H, 0bdH, 0fcH,  19H, 0feH, 0e6H, 0faH,  3dH
        DB      0ffH, 0bfH,  37H, 0b7H, 0ffH, 0deH, 0ffH, 0dfH ; offset = c30H 
        DB      0edH, 0d7H, 0dfH,  7fH, 0f7H, 0f5H, 0afH, 0afH
        DB      0caH,  8fH, 0b9H, 0e7H,  7dH,  6fH,  3fH, 0d3H ; offset = c40H 
        DB       6dH,  4fH, 0f7H, 0f7H, 0b7H,  77H, 0efH, 0fdH
        DB       53H,  7eH, 0ffH,  9fH, 0bfH, 0bfH,  61H, 0b6H ; offset = c50H 
        DB       77H,  7fH, 0ffH, 0fdH,  3fH,  33H, 0fdH, 0efH
        DB      0bfH, 0dfH, 0b8H, 0faH, 0feH,  7bH, 0afH, 0e7H ; offset = c60H 
        DB       55H,  7fH, 0ffH,  9bH, 0ffH, 0dfH, 0fbH, 0ffH
        DB      0f7H, 0cfH, 0f7H, 0fbH, 0e7H, 0ffH, 0dfH, 0fdH ; offset = c70H 
        DB      0ffH, 0f3H, 0f9H, 0dbH, 0ddH,  7bH, 0d6H, 0efH
        DB      0e6H, 0ffH, 0fdH, 0fbH, 0b7H,  7dH, 0e7H,  73H ; offset = c80H 
        DB      0afH,  6fH, 0feH, 0bbH, 0dfH, 0ffH,  9dH,  58H
        DB      0ffH,  7dH,  7fH, 0fdH, 0bfH,  59H, 0bbH, 0baH ; offset = c90H 
        DB       6fH, 0cfH,  7eH, 0f7H, 0b3H,  7fH, 0ffH, 0bfH
        DB       6bH, 0deH, 0bbH, 0dbH, 0ecH, 0feH, 0ffH, 0ffH ; offset = ca0H 
        DB       77H,  6fH, 0bcH, 0d7H,  7cH, 0cfH, 0b7H, 0f7H
        DB      0feH, 0bfH, 0f6H, 0ffH, 0bfH,  7fH, 0ffH, 0fdH ; offset = cb0H 
        DB      0ddH, 0efH, 0ebH, 0fbH, 0f5H, 0fdH,  9aH, 0bbH
        DB      0f9H, 0efH, 0e5H, 0efH, 0b7H, 0fdH, 0bfH,  7fH ; offset = cc0H 
        DB       75H, 0abH, 0bbH, 0bbH, 0efH, 0fbH, 0f7H, 0feH
        DB       07H, 0ffH, 0ffH, 0a6H, 0ffH,  77H,  3eH, 0bbH ; offset = cd0H 
        DB      0ffH,  5fH, 0f7H, 0ddH, 0d7H, 0fdH, 0cfH, 0bfH
        DB      0feH, 0fbH,  9fH,  93H, 0efH,  7fH, 0dfH, 0afH ; offset = ce0H 
        DB       71H,  7eH, 0fbH, 0ffH, 0bfH,  5fH, 0fdH, 0fdH
        DB      0f9H,  2fH, 0f7H, 0afH, 0ffH, 0ffH, 0fdH, 0efH ; offset = cf0H 
        DB      0feH, 0c7H, 0aeH, 0adH,  67H, 0feH, 0f3H, 0daH
        DB       7fH,  4fH, 0ddH,  7bH, 0fbH, 0f1H, 0eeH, 0e7H ; offset = d00H 
        DB      0f7H, 0feH, 0ffH,  75H,  9dH, 0f7H,  8fH, 0feH
        DB      0dfH,  19H, 0ffH, 0efH, 0bfH, 0feH, 0fbH,  7fH ; offset = d10H 
        DB      0fdH,  3dH, 0efH, 0afH, 0bfH,  6fH, 0f7H, 0f6H
        DB      0ffH,  6fH, 0fcH, 0feH,  6eH, 0ceH, 0e6H, 0f1H ; offset = d20H 
        DB      0fbH, 0ffH, 0fbH, 0ffH, 0bfH,  79H, 0deH,  7aH
        DB       76H, 0ffH, 0fcH, 0e7H, 0f7H, 0ffH, 0f3H,  3fH ; offset = d30H 
        DB      0ffH, 0f7H, 0afH, 0c9H, 0f6H, 0ffH, 0fdH,  7fH
        DB      0b5H, 0f6H,  7aH, 0fbH, 0fdH, 0edH, 0dfH,  7fH ; offset = d40H 
        DB      0ffH, 0ffH,  3fH, 0efH, 0efH, 0d4H, 0fdH,  6fH
        DB       3cH, 0fbH, 0efH, 0dfH, 0beH, 0b8H, 0fbH, 0fbH ; offset = d50H 
        DB       9dH,  53H,  63H, 0efH, 0fbH, 0bdH, 0c9H, 0bdH
        DB      0ceH, 0f3H, 0ffH, 0feH,  1bH, 0bdH, 0b7H, 0dfH ; offset = d60H 
        DB      0f9H,  9fH, 0f9H,  3bH, 0ffH,  9fH,  55H,  7eH
        DB      0feH, 0bbH,  77H,  6fH, 0afH, 0e7H, 0fbH, 0e7H ; offset = d70H 
        DB      0ffH, 0e6H, 0efH, 0ecH, 0fbH, 0fcH, 0feH, 0e3H
        DB      0bfH, 0fbH, 0f5H, 0dfH, 0b2H,  7fH,  37H,  3fH ; offset = d80H 
        DB      0dfH, 0f7H, 0f6H, 0ffH, 0eeH, 0bfH, 0d9H,  77H
        DB       2dH, 0f3H, 0f5H, 0afH,  71H, 0f3H,  7fH, 0ffH ; offset = d90H 
        DB      0fdH, 0efH, 0beH, 0dfH,  73H, 0ffH, 0dfH,  7cH
        DB      0ebH,  77H,  6fH, 0f8H, 0fdH,  7bH, 0f7H, 0beH ; offset = da0H 
        DB      0feH, 0fdH, 0ffH, 0ffH, 0cbH,  67H, 0fdH, 0dfH
        DB      0ffH, 0d6H, 0ffH, 0afH, 0ffH, 0b3H, 0efH,  1bH ; offset = db0H 
        DB       7eH,  5dH,  3fH, 0edH, 0f6H, 0cfH, 0dfH, 0feH
        DB      0d5H, 0f7H,  77H,  66H, 0fbH, 0cdH, 0ffH, 0ffH ; offset = dc0H 
        DB      0dfH, 0d9H, 0ffH, 0efH, 0e6H,  6eH, 0fcH, 0cfH
        DB      0bfH, 0ffH,  7eH, 0caH, 0bfH, 0dfH, 0beH, 0efH ; offset = dd0H 
        DB       8eH,  3fH,  3cH, 0f3H, 0dfH, 0fbH, 0afH, 0f7H
        DB      0bbH, 0f9H,  7fH, 0dfH,  59H,  76H, 0fdH, 0bfH ; offset = de0H 
        DB      0fbH, 0f3H,  5bH,  6cH, 0f6H,  9fH,  7bH, 0ffH
        DB      0b3H, 0f7H, 0ffH,  6bH, 0f3H,  6fH, 0baH,  6dH ; offset = df0H 
        DB      0bbH,  9bH, 0ffH, 0afH, 0ffH,  6fH, 0ffH, 0b6H
        DB      0ffH, 0ebH, 0bfH, 0f7H, 0f8H, 0ffH, 0feH, 0fbH ; offset = e00H 
        DB      0fbH, 0afH,  9bH, 0ddH, 0f5H, 0fbH, 0bfH, 0deH
        DB      0ffH, 0f8H,  5fH, 0ffH, 0faH,  67H,  97H, 0fbH ; offset = e10H 
        DB      0ddH,  7fH, 0ffH, 0b7H,  7fH,  33H,  77H, 0e6H
        DB      0fcH,  7fH, 0abH, 0ffH, 0f6H, 0e7H, 0ffH, 0bfH ; offset = e20H 
        DB       6dH, 0fbH, 0ffH,  7eH, 0eeH,  3cH, 0deH, 0ffH
        DB      0bfH,  7fH, 0dbH, 0bfH,  39H,  7eH, 0f7H, 0afH ; offset = e30H 
        DB      0edH, 0caH,  97H, 0aeH, 0fdH, 0bbH, 0efH, 0dfH
        DB      0bfH, 0fdH, 0bbH, 0bfH,  7fH, 0e5H, 0d5H, 0ffH ; offset = e40H 
        DB       63H,  6cH,  8eH, 0efH, 0dfH, 0f6H, 0dfH, 0ddH
        DB      0f7H,  77H, 0fbH, 0b7H,  7bH, 0dfH, 0f5H, 0efH ; offset = e50H 
        DB      0ffH, 0ffH, 0ffH, 0ffH, 0f7H,  19H, 0fdH, 0f7H
        DB      0cfH, 0fbH, 0fbH, 0dfH, 0deH, 0dfH, 0ffH, 0eaH ; offset = e60H 
        DB      0f3H, 0ddH, 0ffH,  4bH, 0bfH, 0bfH, 0ffH, 0edH
        DB      0fdH,  7dH, 0e6H, 0dfH, 0bbH,  0fH, 0ffH, 0afH ; offset = e70H 
        DB       5fH, 0efH, 0fdH, 0d5H,  6fH, 0efH,  7fH, 0faH
        DB      0beH,  7fH, 0ffH,  9fH, 0beH, 0ffH, 0beH,  49H ; offset = e80H 
        DB       8fH, 0b3H, 0f5H, 0f1H, 0f7H, 0efH, 0bbH, 0ffH
        DB      0bfH,  77H, 0eeH, 0cbH,  3fH, 0dfH, 0cfH, 0fbH ; offset = e90H 
        DB      0f7H,  77H, 0ffH,  6eH, 0f2H,  7fH, 0dfH, 0fcH
        DB      0c7H,  5fH, 0fbH, 0d1H, 0cfH, 0ffH, 0bfH, 0c9H ; offset = ea0H 
        DB      0c7H, 0ffH, 0faH, 0ffH, 0dfH, 0f3H,  61H,  5dH
        DB       1bH,  7dH, 0deH, 0ffH, 0feH, 0ffH, 0beH,  6dH ; offset = eb0H 
        DB      0ddH,  77H, 0dfH, 0feH, 0cfH, 0ffH, 0ffH, 0f6H
        DB       7cH, 0bfH, 0ffH, 0d5H, 0ffH, 0e6H, 0ffH, 0f5H ; offset = ec0H 
        DB       7fH, 0beH, 0d2H, 0bfH, 0deH,  5cH, 0f2H,  95H
        DB      0bfH, 0f4H, 0ffH, 0fbH,  7fH, 0e7H,  73H, 0e5H ; offset = ed0H 
        DB      0ffH, 0bcH,  71H,  3aH,  5fH, 0f6H, 0dfH, 0dfH
        DB      0ffH,  7fH, 0ffH, 0cdH, 0fbH, 0c7H, 0fbH,  9fH ; offset = ee0H 
        DB      0f5H,  4eH, 0f7H, 0bfH, 0f7H,  98H,  6eH, 0faH
        DB       3fH, 0f3H, 0ffH, 0fdH, 0feH, 0ffH, 0ffH, 0eeH ; offset = ef0H 
        DB      0f7H, 0f7H, 0fdH, 0fbH, 0cbH, 0feH, 0e9H,  67H
        DB      0bfH, 0e7H,  3fH,  9bH,  7eH,  7fH, 0bdH, 0ffH ; offset = f00H 
        DB      0ffH,  3fH, 0ddH,  77H, 0efH, 0fdH,  5dH, 0dfH
        DB       7fH, 0ffH,  7eH, 0ffH, 0cbH, 0fbH, 0d9H, 0e1H ; offset = f10H 
        DB      0e6H, 0f5H, 0faH, 0f6H, 0b9H, 0dfH, 0f7H, 0ffH
        DB      0b5H, 0fdH, 0dcH, 0dfH, 0deH, 0ffH, 0deH, 0ffH ; offset = f20H 
        DB      0bbH, 0ffH, 0ffH, 0ffH,  93H, 0f9H, 0dbH, 0f5H
        DB      0b7H, 0ffH, 0a9H, 0ffH,  7fH, 0bfH, 0ffH, 0efH ; offset = f30H 
        DB      0d7H, 0feH,  2fH, 0afH,  7dH, 0fbH, 0efH, 0afH
        DB      0f7H,  67H, 0beH,  7fH, 0ffH, 0fdH, 0fbH,  7dH ; offset = f40H 
        DB      0fdH, 0ffH, 0dfH,  2fH, 0eeH, 0f7H,  92H, 0cfH
        DB      0ffH, 0dfH, 0ddH, 0fdH, 0ffH,  73H,  9aH, 0beH ; offset = f50H 
        DB      0eaH, 0fbH, 0f7H,  5dH,  6bH,  9fH,  87H, 0ffH
        DB      0eeH, 0efH, 0efH, 0dfH, 0feH, 0b5H,  7fH,  77H ; offset = f60H 
        DB      0ffH, 0feH,  77H,  66H, 0baH, 0dfH, 0ffH, 0fcH
        DB      0bdH,  7fH, 0fdH,  57H, 0b3H, 0ffH, 0e3H, 0ffH ; offset = f70H 
        DB      0edH, 0ffH, 0ffH, 0ffH, 0dfH, 0dfH,  7bH, 0bdH
        DB      0f9H, 0cfH,  87H, 0f3H, 0b5H, 0fbH, 0bbH, 0a7H ; offset = f80H 
        DB      0aeH, 0ddH,  5dH, 0f3H, 0ffH, 0f7H,  6fH, 0feH
        DB      0fcH, 0fdH, 0dfH, 0f3H,  6bH, 0dcH, 0bdH, 0ffH ; offset = f90H 
        DB       1bH, 0ffH, 0e7H, 0feH, 0fdH, 0dfH, 0eeH, 0dfH
        DB      0cfH, 0ffH,  7fH, 0efH, 0fcH,  57H, 0fcH, 0fbH ; offset = fa0H 
        DB      0ffH,  1bH, 0feH, 0efH,  6aH, 0c6H, 0feH, 0fdH
        DB      0ffH, 0ffH, 0deH, 0ceH,  7fH, 0efH, 0ffH,  7dH ; offset = fb0H 
        DB      0fdH, 0edH,  6dH,  79H, 0bbH, 0fdH, 0c6H, 0ffH
        DB      0bfH, 0ffH, 0f7H, 0f5H, 0bbH,  6dH,  6fH, 0b7H ; offset = fc0H 
        DB      0ffH, 0ebH,  7fH, 0f6H, 0f7H, 0f9H, 0fbH, 0bdH
        DB      0bfH,  97H, 0a7H, 0f9H, 0e5H, 0d3H, 0ffH, 0ffH ; offset = fd0H 
        DB       6fH,  7fH, 0efH, 0ffH, 0efH, 0e7H, 0feH, 0ffH
        DB      0fbH, 0cfH, 0efH, 0bdH,  7fH,  97H, 0ffH,  69H ; offset = fe0H 
        DB      0faH, 0adH, 0eeH, 0bfH, 0f7H, 0efH,  5fH, 0efH
        DB       4eH,  77H, 0dbH, 0ffH,  37H,  67H,  6bH, 0dfH ; offset = ff0H 
        DB      0d7H,  7aH, 0f3H, 0fdH,  9bH, 0eeH, 0fcH, 0ffH
        DB      0ffH, 0ebH,  3eH, 0feH, 0bfH,  77H,  7dH, 0efH ; offset = 1000H 
        DB       3fH,  7dH,  5dH, 0ffH,  9eH, 0ddH, 0deH, 0cfH
        DB      0f6H, 0e6H, 0fbH, 0ffH, 0fdH, 0cfH, 0f5H, 0ffH ; offset = 1010H 
        DB       77H, 0aeH, 0d6H, 0f7H,  2fH,  7dH,  9fH, 0e7H
        DB      0ffH, 0efH,  7fH,  9eH, 0afH, 0bfH, 0f9H, 0ffH ; offset = 1020H 
        DB      0dfH, 0f7H,  9eH, 0e7H, 0fbH, 0bfH, 0ffH, 0dfH
        DB      0abH, 0ffH,  5fH, 0ebH,  5fH, 0ffH,  9fH, 0ffH ; offset = 1030H 
        DB      0ebH, 0e7H,  6fH, 0daH, 0ddH, 0fbH, 0f7H, 0afH
        DB      0efH, 0dfH, 0d9H, 0fdH, 0ffH, 0dfH, 0aeH, 0fcH ; offset = 1040H 
        DB      0feH, 0edH,  3fH, 0b7H, 0bbH, 0ddH, 0f7H,  9bH
        DB       4bH, 0ffH,  5fH, 0f7H,  7fH, 0feH, 0efH, 0f5H ; offset = 1050H 
        DB       4aH,  6fH, 0ffH, 0e1H, 0b7H, 0eeH, 0ffH,  5fH
        DB      0ffH,  7fH, 0afH,  5bH, 0e6H, 0feH, 0e5H, 0a8H ; offset = 1060H 
        DB       37H, 0ffH, 0a5H, 0e7H, 0faH, 0ffH, 0ddH,  2bH
        DB      0f9H, 0bbH, 0feH,  2cH,  5aH,  9fH, 0b7H, 0dfH ; offset = 1070H 
        DB      0bfH, 0b9H, 0ffH, 0fdH, 0efH, 0f3H, 0dbH,  78H
        DB       7fH,  3fH,  9bH,  5dH, 0ddH, 0bfH,  7eH,  57H ; offset = 1080H 
        DB       5fH, 0ffH,  71H,  7dH, 0efH,  6fH,  7eH, 0b9H
        DB      0ffH,  7dH, 0ffH, 0ffH, 0fdH,  9fH, 0ffH,  6aH ; offset = 1090H 
        DB      0cfH, 0dfH, 0feH, 0bfH, 0f6H, 0ffH,  9fH, 0bfH
        DB       57H, 0bbH,  9bH, 0ffH, 0bfH,  7dH, 0bfH, 0fdH ; offset = 10a0H 
        DB      0ffH,  6bH, 0bdH, 0fcH, 0ffH, 0fdH, 0fdH, 0ddH
        DB       9dH,  9fH, 0ffH, 0dfH, 0f7H, 0bfH, 0f7H, 0e6H ; offset = 10b0H 
        DB       3fH, 0ffH, 0eeH,  6bH,  7fH, 0fdH, 0fbH, 0edH
        DB      0bdH, 0edH, 0fbH, 0dfH,  7fH, 0ddH, 0b7H, 0fbH ; offset = 10c0H 
        DB      0fdH, 0dfH,  8eH, 0b7H, 0b9H, 0bdH,  35H,  53H
        DB      0efH, 0fbH,  75H, 0ffH,  7bH, 0bfH, 0f9H, 0ffH ; offset = 10d0H 
        DB      0ffH, 0fbH, 0caH, 0ddH, 0cfH, 0edH, 0e3H, 0efH
        DB       6fH, 0f6H, 0b3H,  3bH, 0ebH,  7fH, 0dfH, 0ffH ; offset = 10e0H 
        DB      0ebH,  7fH, 0ddH, 0ffH, 0f7H, 0faH,  7fH, 0f4H
        DB       7fH, 0ffH,  47H, 0beH, 0fbH,  9bH,  7fH,  5cH ; offset = 10f0H 
        DB      0ffH, 0bcH, 0ffH, 0dbH, 0ffH, 0ffH, 0dbH, 0f7H
        DB       7fH, 0edH, 0ffH,  3bH, 0bfH,  7eH,  7aH, 0deH ; offset = 1100H 
        DB      0dfH,  8eH, 0e6H,  8dH, 0afH,  7fH, 0e6H, 0bfH
        DB       6eH,  97H, 0f7H, 0ebH, 0dfH, 0faH, 0bfH,  83H ; offset = 1110H 
        DB      0faH, 0afH,  8fH, 0fbH, 0ffH, 0ceH, 0bfH, 0f9H
        DB      0f1H, 0feH, 0ffH,  6eH, 0ffH,  7fH, 0fdH, 0cbH ; offset = 1120H 
        DB       7fH,  6fH, 0eeH, 0b7H, 0ffH,  7dH, 0afH,  3fH
        DB       5fH, 0feH, 0aeH,  6fH,  5eH, 0cfH, 0c5H, 0dfH ; offset = 1130H 
        DB      0ffH, 0ffH, 0b9H, 0ffH, 0f6H,  3dH, 0ffH,  7cH
        DB       38H, 0d5H, 0feH,  5eH, 0dfH, 0dfH, 0bcH, 0efH ; offset = 1140H 
        DB       9aH, 0fdH, 0feH, 0edH,  3fH, 0ffH, 0b7H, 0fdH
        DB      0ceH, 0f7H, 0afH, 0fbH, 0efH, 0e6H, 0c3H, 0fbH ; offset = 1150H 
        DB       91H, 0e0H, 0dfH,  6fH, 0f6H, 0e6H,  7dH,  7eH
        DB      0feH,  67H, 0f8H,  7fH,  7fH, 0efH, 0fbH, 0ddH ; offset = 1160H 
        DB      0dfH,  7fH, 0f7H, 0ffH, 0feH,  7fH,  3fH, 0f7H
        DB      0feH, 0bfH, 0b9H, 0ffH, 0ddH,  7bH,  7fH,  77H ; offset = 1170H 
        DB      0deH,  7fH, 0ffH, 0f7H, 0bfH, 0fdH, 0faH, 0e1H
        DB      0ffH,  5cH, 0deH, 0fdH, 0bbH, 0beH,  6fH, 0f4H ; offset = 1180H 
        DB       5fH, 0feH,  3dH, 0d0H, 0ffH,  37H, 0fbH,  5fH
        DB      0e7H, 0ffH, 0ffH, 0e9H, 0ffH, 0bfH, 0ffH, 0fbH ; offset = 1190H 
        DB      0bfH,  7fH,  7fH,  19H, 0fbH,  4fH,  5fH, 0b7H
        DB      0bfH, 0bfH,  7fH, 0efH, 0ffH, 0feH, 0ffH, 0ffH ; offset = 11a0H 
        DB      0bfH, 0ddH,  76H, 0bcH, 0feH, 0ffH, 0dbH, 0e7H
        DB      0e6H, 0ffH, 0fbH, 0fbH, 0e7H, 0feH, 0efH, 0abH ; offset = 11b0H 
        DB       9fH,  5eH,  8fH,  6bH, 0f7H, 0fbH, 0b6H, 0ffH
        DB      0fbH,  7fH, 0fbH, 0d7H, 0bfH,  79H,  57H, 0ffH ; offset = 11c0H 
        DB       3fH, 0feH, 0cfH, 0fbH,  6fH,  3fH, 0ffH, 0f6H
        DB      0fdH,  7eH, 0fdH, 0ffH, 0f7H, 0ffH,  67H, 0ffH ; offset = 11d0H 
        DB      0f9H,  6fH,  96H,  6eH, 0dfH, 0fbH, 0feH, 0efH
        DB       7bH, 0ffH, 0ffH, 0b5H, 0f7H,  7fH, 0f5H, 0fdH ; offset = 11e0H 
        DB      0fbH, 0ecH, 0ffH, 0fbH, 0b3H, 0ffH,  9bH, 0ffH
        DB      0fbH, 0ebH, 0afH, 0bfH,  7fH, 0bbH, 0ffH, 0dfH ; offset = 11f0H 
        DB       77H, 0efH, 0aeH, 0ffH, 0fdH,  5fH, 0f9H,  7bH
        DB      0dfH,  7cH,  4fH, 0c6H,  3cH, 0ffH, 0efH, 0dfH ; offset = 1200H 
        DB      0dfH, 0e3H, 0ffH, 0f6H, 0ffH,  67H, 0ffH, 0ddH
        DB      0faH, 0bfH, 0afH, 0cbH, 0fdH,  2eH, 0f3H, 0a7H ; offset = 1210H 
        DB       99H, 0ffH,  7bH, 0ffH, 0ffH, 0b7H, 0fcH, 0f8H
        DB      0c8H, 0f5H,  7fH,  5fH, 0b5H,  33H, 0abH,  3dH ; offset = 1220H 
        DB      0fdH, 0daH,  9fH, 0faH,  6fH,  5eH, 0f4H, 0b7H
        DB       7bH, 0deH, 0f6H, 0ffH,  97H, 0abH, 0fbH, 0ffH ; offset = 1230H 
        DB      0ffH,  1fH, 0f7H, 0feH, 0ffH, 0f7H, 0eaH, 0ffH
        DB      0dfH,  99H, 0ffH, 0ddH, 0e6H, 0f7H, 0f9H, 0f2H ; offset = 1240H 
        DB      0ffH, 0ffH, 0d5H, 0ceH, 0fbH, 0f9H, 0efH, 0edH
        DB      0ffH, 0ffH, 0ffH, 0ffH, 0daH, 0bfH,  66H, 0f7H ; offset = 1250H 
        DB      0cfH, 0beH, 0dfH, 0dbH,  7eH, 0feH,  67H, 0b7H
        DB      0ddH, 0faH, 0ddH, 0f6H, 0efH, 0f7H,  6eH, 0ffH ; offset = 1260H 
        DB      0ffH,  6fH, 0bdH, 0b9H, 0fdH, 0cfH, 0ffH,  9fH
        DB      0c7H, 0ddH, 0fdH, 0f5H,  7aH, 0feH, 0ffH, 0d7H ; offset = 1270H 
        DB      0c3H, 0efH, 0feH,  3bH,  7fH, 0efH,  6fH,  6dH
        DB      0f6H, 0fdH, 0fdH,  5fH, 0bcH,  7fH,  7fH,  3fH ; offset = 1280H 
        DB      0e7H, 0bfH,  9fH,  6fH, 0fdH, 0fcH, 0b2H, 0feH
        DB       9fH,  5bH, 0fbH, 0bfH,  9bH, 0f3H, 0fcH, 0bdH ; offset = 1290H 
        DB       33H,  7fH,  2fH, 0ffH, 0ddH, 0bfH, 0fbH,  5aH
        DB      0bbH, 0ebH, 0efH, 0f7H, 0fbH,  4bH, 0bfH,  3fH ; offset = 12a0H 
        DB      0ddH, 0c6H, 0fbH,  77H, 0ffH, 0dfH, 0dfH,  8fH
        DB      0f7H, 0beH, 0c7H, 0feH, 0bfH, 0ffH, 0bdH, 0ffH ; offset = 12b0H 
        DB      0f5H,  7fH,  4bH, 0dfH, 0baH, 0abH, 0e9H, 0f2H
        DB      0f7H, 0efH,  3fH, 0ffH, 0e5H,  7eH, 0dfH, 0feH ; offset = 12c0H 
        DB      0fbH,  7dH, 0f7H, 0a7H, 0ffH, 0fbH, 0fdH,  7fH
        DB      0fdH, 0edH,  6fH, 0faH, 0f7H, 0f7H, 0f7H, 0ffH ; offset = 12d0H 
        DB      0ffH, 0f9H,  74H, 0ebH, 0ffH, 0d7H, 0ffH,  3aH
        DB      0afH, 0edH,  63H, 0deH, 0bfH, 0b2H,  73H,  9bH ; offset = 12e0H 
        DB      0dfH, 0f8H,  7fH, 0feH, 0deH, 0fbH, 0b7H, 0bbH
        DB      0ffH,  8fH, 0fbH, 0bdH, 0ecH, 0f4H, 0fdH, 0cfH ; offset = 12f0H 
        DB      0fdH, 0dfH, 0f7H, 0ffH, 0e6H,  35H, 0ffH, 0feH
        DB      0dbH, 0b9H, 0dfH, 0ffH, 0ffH, 0efH, 0efH, 0f3H ; offset = 1300H 
        DB      0bfH, 0ffH,  7bH, 0fbH, 0ffH, 0ffH, 0efH, 0f6H
        DB      0aeH, 0e1H, 0efH,  7fH,  7cH, 0fbH,  4fH, 0deH ; offset = 1310H 
        DB      0efH, 0ffH,  6eH, 0f5H, 0eaH, 0feH, 0deH, 0ffH
        DB      0e9H,  5fH, 0ffH, 0afH,  97H,  6bH, 0feH, 0f7H ; offset = 1320H 
        DB       5eH, 0f7H, 0ffH, 0dfH, 0ddH, 0fdH, 0b6H, 0f5H
        DB       7fH, 0ffH,  2fH,  6dH, 0dfH,  3dH, 0ffH, 0bfH ; offset = 1330H 
        DB      0ffH, 0f9H,  9bH, 0feH, 0fbH, 0ffH, 0cfH, 0ffH
        DB      0fbH, 0bfH,  7fH, 0dfH, 0ffH, 0fbH, 0f5H, 0e7H ; offset = 1340H 
        DB      0e3H,  2fH, 0bfH, 0feH, 0ffH, 0efH, 0feH, 0e6H
        DB       7fH, 0fbH, 0ceH,  7fH, 0f7H,  7dH, 0ffH, 0e3H ; offset = 1350H 
        DB      0e5H, 0dfH, 0bfH,  7fH, 0efH,  69H, 0feH,  7dH
        DB      0beH, 0fdH, 0deH, 0bbH, 0f9H,  46H, 0ffH, 0cfH ; offset = 1360H 
        DB       75H, 0fdH, 0baH, 0bbH, 0efH,  6bH, 0ebH, 0efH
        DB      0ddH, 0f9H, 0ffH, 0dfH,  77H, 0efH, 0ffH, 0afH ; offset = 1370H 
        DB       6bH, 0feH, 0f5H, 0f3H,  5eH,  6eH, 0f7H,  6eH
        DB      0e7H, 0ffH, 0ffH, 0bfH, 0ffH,  9fH, 0feH,  76H ; offset = 1380H 
        DB      0edH, 0bfH, 0faH,  7fH, 0fbH,  9bH, 0cfH, 0ffH
        DB      0dfH, 0ffH, 0f3H, 0efH, 0bbH, 0ffH, 0f7H,  3fH ; offset = 1390H 
        DB      0feH,  56H, 0efH, 0f9H, 0f9H, 0fbH,  32H,  67H
        DB      0faH, 0f7H,  66H,  7fH, 0fdH, 0ffH, 0e7H, 0f7H ; offset = 13a0H 
        DB      0efH, 0f7H, 0f7H, 0ffH, 0fbH, 0bbH, 0ffH, 0bfH
        DB       5eH, 0faH, 0bbH, 0bfH, 0ffH,  7bH,  8bH, 0e9H ; offset = 13b0H 
        DB      0ffH, 0b1H,  2bH,  9eH, 0b7H, 0feH, 0ffH, 0f7H
        DB      0ffH,  7eH,  1bH, 0eeH, 0bbH, 0feH, 0d7H, 0aeH ; offset = 13c0H 
        DB       7fH, 0bfH,  1fH,  6eH,  7eH, 0cfH,  77H,  5fH
        DB      0f7H, 0fbH,  3bH, 0ffH, 0e6H, 0feH, 0f2H, 0edH ; offset = 13d0H 
        DB      0ffH,  47H, 0faH, 0f1H, 0feH, 0dfH, 0ffH, 0fbH
        DB       98H, 0f5H, 0afH, 0ecH, 0bfH,  6fH, 0ffH,  7fH ; offset = 13e0H 
        DB      0ffH, 0f9H, 0fbH, 0ffH,  6fH, 0bfH,  7eH, 0beH
        DB       47H, 0f7H,  36H, 0fbH, 0f3H, 0e6H, 0fbH, 0ffH ; offset = 13f0H 
        DB      0f9H, 0faH,  2bH, 0bfH,  7dH, 0ffH, 0f7H, 0efH
        DB      0dfH, 0ffH,  5bH, 0fdH,  7eH,  7fH, 0ddH, 0fdH ; offset = 1400H 
        DB      0ffH, 0afH, 0b9H, 0e9H, 0ffH, 0bdH, 0dbH, 0fbH
        DB      0ffH, 0fcH,  3eH, 0ffH, 0f1H, 0fdH, 0ffH, 0dcH ; offset = 1410H 
        DB      0baH,  37H, 0e5H, 0ffH, 0efH,  7fH,  6fH, 0feH
        DB      0feH, 0fbH, 0d9H, 0dfH,  7fH, 0f9H, 0bfH, 0ffH ; offset = 1420H 
        DB      0beH, 0ffH,  3fH, 0ffH,  5eH,  77H, 0aeH, 0feH
        DB      0f7H, 0faH, 0ffH,  9bH, 0bfH,  79H, 0dfH, 0ffH ; offset = 1430H 
        DB      0fbH, 0cfH, 0afH, 0dfH, 0fdH, 0fbH,  6dH, 0ffH
        DB      0e7H, 0ddH,  6fH, 0f9H, 0ffH, 0cbH, 0fbH, 0fbH ; offset = 1440H 
        DB      0a6H, 0dbH,  7dH,  4fH, 0ffH,  3bH, 0ffH, 0bfH
        DB      0bfH, 0bdH,  7fH, 0f8H, 0fbH, 0ffH, 0ceH, 0ffH ; offset = 1450H 
        DB      0f3H, 0fbH,  9fH, 0fdH, 0bcH,  31H, 0dfH, 0fdH
        DB      0faH, 0f7H,  6eH,  99H, 0bbH,  2fH, 0b7H,  4fH ; offset = 1460H 
        DB       7bH, 0b9H, 0f7H, 0ffH,  7fH,  7eH, 0f3H,  65H
        DB      0cbH,  6eH, 0aeH, 0dfH, 0eeH, 0eeH, 0adH, 0fbH ; offset = 1470H 
        DB       1fH, 0afH,  37H, 0d7H, 0eeH, 0afH, 0f1H, 0feH
        DB       37H, 0ffH,  77H, 0dfH,  6fH, 0ffH,  99H,  7dH ; offset = 1480H 
        DB       77H,  7eH,  9dH, 0adH, 0dfH, 0ffH, 0eeH, 0bbH
        DB      0dfH,  89H, 0dfH,  7fH, 0bfH, 0b7H, 0f9H,  7bH ; offset = 1490H 
        DB      0ffH, 0dfH,  6fH,  66H, 0ffH, 0dcH, 0ffH,  72H
        DB      0ffH, 0afH, 0f5H, 0ffH, 0f7H, 0ffH,  3fH, 0bfH ; offset = 14a0H 
        DB      0ffH, 0ffH, 0d7H, 0f6H, 0d7H, 0ffH, 0e2H,  8bH
        DB      0e9H,  7fH, 0e7H,  7fH,  76H,  76H,  9bH, 0fbH ; offset = 14b0H 
        DB      0ffH,  7fH, 0ffH, 0fbH, 0feH, 0ffH, 0ecH, 0b5H
        DB      0baH, 0fbH, 0fdH, 0dbH,  6bH, 0feH,  3fH, 0ffH ; offset = 14c0H 
        DB       6eH, 0ffH, 0cdH, 0ffH,  9dH, 0fdH, 0feH, 0fbH
        DB      0dfH, 0abH, 0edH, 0efH, 0b3H,  8fH, 0dfH, 0f6H ; offset = 14d0H 
        DB       77H,  99H, 0ffH, 0faH, 0eaH, 0ffH, 0ffH, 0ddH
        DB      0daH, 0f3H,  9bH,  7cH, 0feH, 0feH,  9fH, 0f7H ; offset = 14e0H 
        DB      0fdH, 0bfH, 0eaH, 0deH, 0feH, 0fdH,  46H, 0ffH
        DB      0e7H, 0b4H, 0dfH, 0ffH,  6eH, 0a5H, 0beH,  3dH ; offset = 14f0H 
        DB       5dH, 0eeH, 0f7H,  7fH,  6fH,  6fH, 0bfH, 0fdH
        DB      0deH, 0feH, 0bfH, 0b9H, 0ffH, 0fdH, 0ffH, 0feH ; offset = 1500H 
        DB       5eH, 0ddH, 0d9H,  56H, 0fdH, 0ffH, 0edH,  7fH
        DB      0ceH, 0dfH, 0d9H, 0bfH, 0dfH, 0bfH, 0f9H,  67H ; offset = 1510H 
        DB      0dcH, 0fdH, 0dfH, 0fcH, 0bfH, 0b3H, 0efH,  5bH
        DB       5fH, 0fbH, 0efH,  5eH, 0fbH, 0ffH, 0ffH, 0e7H ; offset = 1520H 
        DB      0f8H, 0bbH, 0ddH, 0edH,  9bH, 0f8H, 0dbH,  9fH
        DB       6bH, 0ffH, 0dfH,  4fH, 0f7H, 0ffH, 0a7H, 0dfH ; offset = 1530H 
        DB       6fH, 0efH, 0dfH, 0feH,  5eH,  3dH, 0b7H, 0ffH
        DB      0ffH, 0a6H, 0bfH,  7eH,  77H, 0d7H, 0ccH, 0feH ; offset = 1540H 
        DB      0efH, 0f7H, 0ddH, 0ffH, 0fdH, 0ffH,  7fH, 0dcH
        DB       9eH,  8fH,  53H, 0d9H, 0d9H,  8dH, 0b9H, 0ffH ; offset = 1550H 
        DB      0feH,  7eH, 0afH,  9fH,  7bH, 0feH, 0ffH, 0f6H
        DB      0efH, 0dfH, 0bfH, 0f6H, 0f4H, 0b7H, 0ffH, 0f2H ; offset = 1560H 
        DB      0ffH, 0bfH,  6cH,  7aH, 0ffH, 0feH, 0d2H, 0bbH
        DB      0fcH, 0feH,  5bH, 0bbH, 0efH, 0dfH,  7fH, 0fbH ; offset = 1570H 
        DB      0dfH, 0ffH,  9fH, 0feH, 0ffH, 0feH,  79H,  9bH
        DB      0ffH, 0feH,  5eH, 0bfH,  7fH, 0fdH, 0efH, 0ffH ; offset = 1580H 
        DB      0f7H, 0ecH, 0fcH, 0f7H, 0efH, 0ffH, 0cfH, 0f7H
        DB      0bcH, 0fbH, 0ceH, 0dfH,  66H,  9cH, 0bfH, 0feH ; offset = 1590H 
        DB      0feH, 0f5H, 0ffH,  77H, 0ffH, 0ffH, 0feH, 0fcH
        DB      0dfH, 0ffH, 0ffH, 0fcH, 0ffH,  7fH, 0ffH, 0ffH ; offset = 15a0H 
        DB      0bfH, 0b1H, 0cbH, 0fdH, 0f1H,  5fH, 0ffH, 0f7H
        DB      0feH, 0cfH, 0beH, 0bfH, 0feH, 0d7H, 0feH,  9fH ; offset = 15b0H 
        DB      0d7H,  77H, 0c7H,  5fH, 0d7H,  6fH, 0f0H, 0d7H
        DB      0eeH,  7fH, 0feH, 0ffH, 0fbH, 0ffH, 0bfH,  3fH ; offset = 15c0H 
        DB      0ffH, 0fbH,  70H, 0beH, 0e9H, 0fbH, 0e7H, 0dfH
        DB      0ffH,  3eH,  9bH, 0bfH, 0f6H, 0deH, 0fdH,  3dH ; offset = 15d0H 
        DB      0e5H, 0ebH, 0fdH, 0efH, 0bfH,  7fH, 0f2H, 0f7H
        DB      0ffH,  8dH, 0a7H,  3fH, 0b7H, 0bbH,  5fH, 0e6H ; offset = 15e0H 
        DB      0edH, 0f6H, 0f7H, 0fbH, 0a7H, 0ebH, 0dfH, 0afH
        DB      0d7H,  7fH, 0efH, 0ebH, 0ccH,  7fH,  77H, 0f8H ; offset = 15f0H 
        DB      0ebH, 0bdH,  69H, 0bfH,  79H, 0feH, 0ffH, 0fdH
        DB      0bbH, 0f3H, 0ddH, 0ffH, 0fbH,  9fH, 0bdH, 0feH ; offset = 1600H 
        DB      0bbH,  7dH, 0efH, 0f7H,  7dH, 0dfH,  5fH, 0fdH
        DB       68H,  1eH, 0edH,  97H, 0dbH, 0fbH,  6fH, 0e7H ; offset = 1610H 
        DB      0ffH, 0ffH,  6eH, 0ffH, 0f7H, 0f7H,  76H, 0fbH
        DB      0ffH, 0fbH, 0f7H,  94H, 0baH,  1bH,  7eH, 0ffH ; offset = 1620H 
        DB      0b7H, 0bbH, 0ffH, 0f7H, 0dfH,  6eH,  71H, 0fbH
        DB      0abH,  5fH, 0ffH, 0f5H, 0f3H, 0bfH, 0f7H, 0bfH ; offset = 1630H 
        DB      0ffH, 0bdH,  66H, 0fbH, 0d5H, 0dfH, 0ceH, 0ffH
        DB      0f3H, 0ffH, 0ffH, 0efH, 0bfH, 0efH, 0feH,  7dH ; offset = 1640H 
        DB      0bdH, 0e9H, 0ecH, 0f7H, 0afH,  76H, 0bfH, 0f9H
        DB       79H,  35H, 0abH, 0ffH,  77H, 0ffH, 0e9H,  7fH ; offset = 1650H 
        DB      0bfH, 0d1H, 0bdH, 0ffH, 0f7H, 0feH,  5eH, 0eeH
        DB      0feH, 0fdH, 0adH,  6fH,  9cH, 0e6H, 0f9H,  99H ; offset = 1660H 
        DB      0cfH, 0edH,  7fH,  7fH, 0afH,  9fH, 0feH, 0fdH
        DB      0efH,  3dH,  7fH, 0deH,  6bH, 0dcH, 0dbH, 0ffH ; offset = 1670H 
        DB       9bH, 0dfH, 0eaH, 0deH, 0bfH, 0ffH,  96H, 0f7H
        DB      0bfH, 0ffH, 0dfH, 0ffH, 0f5H,  76H,  5eH,  7eH ; offset = 1680H 
        DB      0bdH, 0efH, 0f7H, 0f9H,  77H, 0c6H, 0ffH, 0f3H
        DB      0ddH, 0f3H,  9bH, 0f7H, 0efH, 0fcH,  7fH, 0ffH ; offset = 1690H 
        DB      0deH,  7fH, 0feH, 0efH,  78H, 0ffH, 0bfH, 0ffH
        DB       97H,  9fH,  89H, 0bbH, 0feH, 0f9H, 0ffH, 0d3H ; offset = 16a0H 
        DB       5fH, 0bcH, 0efH, 0efH, 0c9H, 0f9H,  99H, 0f7H
        DB       7fH, 0faH,  5fH, 0fbH,  6eH, 0ffH,  6eH, 0fcH ; offset = 16b0H 
        DB       67H, 0fbH, 0bfH, 0beH,  77H, 0edH, 0fbH,  6fH
        DB       9bH,  7fH, 0f6H, 0bbH, 0fdH, 0ffH,  7fH, 0ffH ; offset = 16c0H 
        DB      0e7H, 0fcH,  78H,  1aH, 0efH, 0feH, 0cfH,  5fH
        DB       9fH,  7dH,  65H, 0fcH,  4fH, 0feH, 0fbH,  8fH ; offset = 16d0H 
        DB      0beH, 0f3H, 0fdH, 0efH, 0ffH,  4fH, 0deH, 0fdH
        DB       66H, 0fbH, 0ffH, 0ffH, 0efH, 0fdH, 0fdH, 0dfH ; offset = 16e0H 
        DB       3fH, 0ffH, 0f3H, 0d7H,  7fH,  50H, 0fdH, 0f5H
        DB      0edH, 0fbH, 0fbH,  6fH, 0a6H, 0f9H, 0fbH, 0ebH ; offset = 16f0H 
        DB      0a7H, 0faH,  3fH, 0beH, 0adH,  7bH,  7fH, 0ffH
        DB      0f3H,  7eH, 0feH, 0cbH, 0ddH, 0edH,  77H, 0bdH ; offset = 1700H 
        DB      0ddH,  69H, 0feH,  33H, 0bfH, 0beH, 0f7H, 0deH
        DB       27H, 0bfH,  7fH, 0dfH,  2dH, 0bdH, 0ebH, 0feH ; offset = 1710H 
        DB      0efH, 0ffH, 0f2H, 0beH, 0f7H, 0e7H,  9bH,  8fH
        DB      0ebH, 0fdH, 0f7H, 0cdH, 0edH, 0f7H, 0ddH,  7eH ; offset = 1720H 
        DB       7fH, 0feH, 0bfH,  7eH, 0ebH, 0afH,  5bH, 0ffH
        DB      0fdH, 0ffH,  9dH, 0e6H, 0ffH,  6eH, 0ffH, 0efH ; offset = 1730H 
        DB      0fbH, 0bbH, 0f7H, 0fbH, 0f7H, 0efH, 0f7H, 0f7H
        DB      0f3H,  76H, 0fbH, 0ffH, 0dbH,  7fH, 0ebH, 0b9H ; offset = 1740H 
        DB      0f1H, 0ceH, 0ffH,  7dH, 0fdH, 0beH, 0abH, 0edH
        DB      0bfH,  7fH,  7fH, 0f7H,  5cH, 0f3H,  3bH, 0f4H ; offset = 1750H 
        DB      0ffH, 0fbH, 0bfH, 0beH,  6fH,  56H, 0dfH,  6bH
        DB      0f7H, 0beH, 0fbH, 0fbH,  7dH, 0f7H,  49H, 0deH ; offset = 1760H 
        DB      0f3H, 0e7H, 0beH, 0c7H, 0ffH,  5fH, 0dbH, 0ddH
        DB       97H,  9aH, 0efH,  7dH, 0bfH, 0bfH, 0ffH, 0ebH ; offset = 1770H 
        DB      0ffH,  9bH, 0fdH, 0fdH, 0f9H, 0f6H, 0beH,  1eH
        DB      0efH, 0feH,  5fH,  7fH, 0dfH, 0efH, 0e6H, 0e4H ; offset = 1780H 
        DB       9fH, 0afH, 0f3H,  37H, 0f7H, 0afH,  5dH,  6fH
        DB      0ebH, 0efH, 0ffH, 0ddH,  73H, 0efH, 0f7H, 0fbH ; offset = 1790H 
        DB      0a9H, 0bdH, 0afH, 0f9H, 0f3H, 0ffH, 0f2H,  4dH
        DB       3bH, 0ffH,  3fH, 0adH, 0fdH, 0ffH, 0fbH, 0c7H ; offset = 17a0H 
        DB      0ffH, 0ffH, 0ffH,  97H, 0bfH, 0ffH,  3fH,  6dH
        DB       6eH, 0faH, 0afH, 0ffH, 0ffH,  5cH, 0ffH,  23H ; offset = 17b0H 
        DB       9bH, 0fdH, 0deH, 0ffH,  36H, 0feH,  6bH, 0bbH
        DB      0fdH,  3bH,  7fH,  2dH,  9bH,  9fH,  77H, 0fdH ; offset = 17c0H 
        DB      0bbH, 0feH, 0dfH, 0d3H, 0d8H, 0efH,  2aH,  8eH
        DB      0efH,  9fH, 0ffH, 0ffH, 0ffH, 0bfH, 0fbH, 0efH ; offset = 17d0H 
        DB       77H, 0a6H, 0ffH, 0caH, 0ebH, 0dfH,  7fH, 0f5H
        DB      0f7H,  67H, 0ffH, 0ffH, 0afH,  7bH, 0abH,  5bH ; offset = 17e0H 
        DB       7dH, 0fdH, 0dfH,  2fH,  7dH, 0bfH, 0f9H, 0bbH
        DB       7eH, 0fbH, 0feH, 0bbH, 0bfH, 0efH, 0efH, 0eeH ; offset = 17f0H 
        DB      0feH, 0efH,  6fH,  5bH, 0bfH, 0bdH, 0dfH, 0bfH
        DB       3bH, 0ffH,  6fH,  6cH,  97H,  3cH,  73H,  3fH ; offset = 1800H 
        DB      0fcH, 0efH, 0bdH, 0feH,  4fH,  7cH, 0ffH,  4fH
        DB      0bcH, 0fbH,  9fH,  7fH, 0faH, 0f6H, 0efH,  9bH ; offset = 1810H 
        DB      0bbH,  6aH, 0f8H,  5dH, 0edH, 0fbH, 0ddH, 0bfH
        DB       7fH, 0ddH,  8bH, 0feH,  7fH, 0ffH,  7fH, 0faH ; offset = 1820H 
        DB      0efH, 0ffH,  77H, 0dfH, 0e6H,  6dH,  7bH, 0fbH
        DB      0feH, 0ffH, 0bfH, 0fdH,  1fH, 0faH, 0bfH, 0dfH ; offset = 1830H 
        DB      0ffH, 0edH, 0ffH, 0ffH, 0efH, 0efH, 0f7H, 0f7H
        DB       9fH, 0f9H, 0ffH, 0fbH, 0fbH,  77H, 0feH, 0fdH ; offset = 1840H 
        DB       33H, 0ddH,  3dH,  7bH, 0ffH, 0ffH, 0fdH, 0faH
        DB       5eH, 0fcH, 0ffH, 0dfH, 0cbH,  6dH, 0eeH,  7fH ; offset = 1850H 
        DB      0ffH, 0e7H, 0dfH,  93H,  4fH, 0ffH, 0dbH, 0feH
        DB      0afH, 0ffH, 0ffH, 0ffH, 0fbH, 0ffH, 0eeH, 0f8H ; offset = 1860H 
        DB      0feH, 0ffH,  9bH, 0eeH, 0fcH, 0ffH, 0f7H, 0edH
        DB      0f7H,  9fH, 0b2H, 0bfH,  7eH, 0ffH, 0ffH, 0dfH ; offset = 1870H 
        DB      0efH, 0e7H, 0ffH, 0efH, 0ffH,  5dH, 0ccH, 0e6H
        DB      0eeH, 0ceH, 0ffH, 0bbH,  76H,  79H, 0acH, 0ffH ; offset = 1880H 
        DB      0feH, 0f2H, 0feH, 0fbH, 0fcH, 0dfH,  75H, 0fbH
        DB      0ffH, 0feH, 0bbH, 0beH,  59H, 0fcH, 0fbH,  5fH ; offset = 1890H 
        DB      0f3H, 0efH,  2fH, 0fdH, 0cdH, 0ffH, 0a8H, 0f7H
        DB      0ffH, 0bbH, 0dfH,  3cH, 0bfH, 0f6H, 0ddH, 0edH ; offset = 18a0H 
        DB       6fH,  5eH, 0baH, 0dfH,  4fH,  7fH, 0ffH, 0bfH
        DB      0d7H,  7eH, 0f6H, 0efH, 0d2H, 0dfH,  6fH, 0ffH ; offset = 18b0H 
        DB      0f7H, 0bdH, 0f7H,  7fH, 0b7H,  9bH, 0dbH,  77H
        DB       7fH, 0f7H, 0ffH, 0a3H, 0deH,  3dH, 0dfH, 0f2H ; offset = 18c0H 
        DB      0fdH, 0ffH, 0ffH, 0edH, 0dfH, 0f3H,  97H, 0fbH
        DB       15H,  8fH, 0e6H,  5fH,  67H, 0f7H, 0bdH, 0feH ; offset = 18d0H 
        DB      0beH, 0dfH, 0efH, 0bfH, 0e9H, 0ffH, 0feH, 0fdH
        DB      0fdH,  7fH, 0feH, 0ddH,  7bH, 0faH, 0a5H, 0b9H ; offset = 18e0H 
        DB       76H, 0d7H, 0f5H, 0fdH,  5fH, 0e7H, 0edH,  7eH
        DB       7eH, 0e9H, 0fdH,  77H, 0ffH, 0ffH, 0dcH, 0baH ; offset = 18f0H 
        DB       56H, 0f7H, 0efH,  6fH, 0feH, 0ebH, 0fcH,  57H
        DB       9dH, 0ffH,  2dH, 0ffH, 0feH,  6fH,  7dH, 0b5H ; offset = 1900H 
        DB      0ffH, 0ffH, 0ffH, 0bfH,  7bH, 0fbH,  2dH, 0f5H
        DB       9bH, 0feH, 0ffH, 0fdH,  7fH, 0dfH, 0fbH, 0e7H ; offset = 1910H 
        DB      0b3H, 0dfH,  3fH,  7eH,  7fH, 0ffH, 0fbH,  9fH
        DB       7fH, 0ebH,  7fH,  49H, 0dfH,  66H,  7bH, 0f6H ; offset = 1920H 
        DB       7fH, 0f7H,  5eH, 0ffH, 0dfH, 0ffH, 0e3H,  7bH
        DB      0f5H, 0dbH, 0d2H, 0ebH, 0faH, 0ffH, 0e5H,  77H ; offset = 1930H 
        DB       52H, 0beH,  21H, 0ffH, 0afH,  71H, 0dfH, 0feH
        DB      0fdH, 0e7H, 0d0H, 0f5H,  75H, 0f7H, 0eeH, 0bfH ; offset = 1940H 
        DB       75H, 0fbH, 0afH, 0bfH, 0f7H,  74H,  68H,  9eH
        DB      0cdH,  6fH, 0bfH,  7eH,  6eH,  1eH, 0ffH, 0bfH ; offset = 1950H 
        DB      0faH, 0eeH, 0fdH, 0faH, 0feH, 0efH, 0ebH, 0f7H
        DB      0fdH, 0ffH,  6fH,  98H, 0b3H, 0eeH,  7fH,  3eH ; offset = 1960H 
        DB      0d6H, 0ffH, 0dfH, 0f7H,  7fH, 0ffH, 0feH, 0edH
        DB       7fH, 0ffH, 0ffH, 0dfH,  3fH, 0ffH, 0efH, 0eeH ; offset = 1970H 
        DB       66H, 0eeH, 0fdH,  67H, 0d7H, 0aeH,  8bH, 0ecH
        DB      0bdH, 0f7H, 0aeH,  97H, 0bfH,  7cH,  9fH, 0beH ; offset = 1980H 
        DB      0bfH,  37H, 0fcH, 0beH, 0afH, 0e1H, 0ffH,  75H
        DB       7fH,  7fH, 0feH,  7eH,  1dH, 0bfH,  1fH, 0ffH ; offset = 1990H 
        DB      0bdH, 0fdH,  6fH,  7fH, 0faH, 0ffH, 0c7H, 0f7H
        DB      0fcH,  6fH, 0beH, 0ffH, 0b5H,  6eH, 0feH,  53H ; offset = 19a0H 
        DB      0fdH, 0faH, 0b2H,  1fH, 0ffH, 0d6H,  4fH, 0f7H
        DB      0f7H,  7eH, 0ffH, 0ffH, 0ffH,  9eH,  9bH, 0dbH ; offset = 19b0H 
        DB      0f3H, 0fdH, 0b3H, 0b7H, 0ffH,  9fH, 0bfH, 0ffH
        DB      0deH,  99H, 0f7H, 0e7H, 0ffH, 0fdH, 0bfH, 0ffH ; offset = 19c0H 
        DB      0f7H, 0fbH, 0bfH, 0c6H,  7fH,  73H, 0efH,  7dH
        DB      0b7H, 0ffH, 0ffH,  7fH, 0ffH, 0ffH, 0fdH, 0dfH ; offset = 19d0H 
        DB       5eH,  35H, 0e7H,  6fH, 0dfH, 0feH, 0fdH, 0bfH
        DB      0b9H, 0f5H, 0ddH, 0c4H,  3eH, 0ffH, 0f6H,  67H ; offset = 19e0H 
        DB       37H, 0d3H, 0fdH,  9fH, 0ddH, 0afH, 0ffH, 0f7H
        DB       5fH, 0ffH, 0f7H,  6aH,  6aH, 0f8H,  7fH, 0deH ; offset = 19f0H 
        DB       7aH, 0c7H, 0dfH, 0feH, 0e5H, 0ffH, 0ffH, 0fbH
        DB      0b7H, 0fdH, 0bfH,  7eH, 0eeH, 0efH, 0ffH, 0b7H ; offset = 1a00H 
        DB      0dfH,  9bH,  6fH, 0bdH,  9dH, 0dfH, 0f5H, 0deH
        DB      0ffH, 0fcH, 0f7H, 0ffH, 0faH, 0bfH, 0ffH, 0ffH ; offset = 1a10H 
        DB      0b6H,  7fH, 0deH, 0ffH, 0fbH, 0faH, 0e6H, 0fdH
        DB       9eH,  7fH, 0ffH, 0ffH, 0f7H, 0fdH, 0bbH, 0ffH ; offset = 1a20H 
        DB      0ffH, 0a7H, 0ffH, 0ffH, 0f7H, 0ffH, 0feH,  9aH
        DB      0d7H, 0feH, 0afH,  79H,  3fH, 0faH, 0eeH, 0f7H ; offset = 1a30H 
        DB      0fdH, 0efH, 0edH, 0ffH, 0b7H, 0efH, 0b3H, 0beH
        DB       75H,  3fH, 0eaH,  9fH,  5dH,  7dH,  3fH,  67H ; offset = 1a40H 
        DB      0baH, 0d3H, 0dfH, 0ffH, 0ffH, 0e9H, 0cbH, 0b7H
        DB      0b7H, 0aaH,  62H, 0ffH,  3eH,  5fH,  7fH, 0fdH ; offset = 1a50H 
        DB      0bfH, 0fdH, 0faH, 0f1H,  99H, 0f5H, 0dfH, 0faH
        DB      0ffH, 0f5H, 0ffH, 0dfH, 0fdH, 0feH, 0afH,  77H ; offset = 1a60H 
        DB      0dbH, 0efH, 0ddH, 0ffH, 0dfH,  7fH, 0fdH, 0fbH
        DB      0fbH, 0e6H, 0a9H, 0ffH,  7fH, 0f5H,  77H, 0f7H ; offset = 1a70H 
        DB      0bfH, 0fbH, 0feH,  7fH,  7fH, 0bdH, 0bfH,  5fH
        DB       7dH, 0ffH,  57H, 0edH, 0fbH, 0bdH, 0f9H, 0efH ; offset = 1a80H 
        DB      0d9H, 0fdH, 0f7H, 0fdH,  6fH, 0f9H, 0ffH,  7fH
        DB      0ffH, 0f7H,  2eH, 0bfH,  16H, 0f3H, 0ffH, 0ffH ; offset = 1a90H 
        DB      0ebH, 0b7H,  6fH,  3cH, 0faH, 0ffH, 0f7H,  6fH
        DB      0bfH, 0c5H, 0bbH, 0bfH, 0fdH, 0ffH, 0f7H, 0ffH ; offset = 1aa0H 
        DB       6fH,  7fH, 0feH,  7fH,  76H, 0dfH, 0edH,  9bH
        DB      0bfH, 0cfH, 0e7H,  6eH,  77H, 0fdH, 0e5H, 0bfH ; offset = 1ab0H 
        DB      0fdH, 0ffH, 0deH, 0ffH, 0f5H, 0ffH, 0dfH, 0feH
        DB      0fdH, 0bfH, 0efH,  7fH,  66H,  4fH, 0ebH, 0dfH ; offset = 1ac0H 
        DB      0cfH, 0efH, 0fbH,  5eH, 0bdH, 0dfH, 0fbH, 0fdH
        DB       4eH,  7eH, 0f9H, 0ffH, 0cfH,  3bH, 0ffH, 0ffH ; offset = 1ad0H 
        DB      0adH, 0d1H, 0efH, 0ffH, 0ffH, 0feH,  9fH, 0eeH
        DB      0ffH, 0f7H, 0ffH, 0feH, 0feH, 0f7H, 0dcH, 0bbH ; offset = 1ae0H 
        DB      0ffH,  7fH, 0fbH, 0f7H, 0e7H,  6dH, 0feH, 0fcH
        DB      0fdH,  7fH, 0f5H, 0fdH, 0fcH, 0fbH, 0ffH, 0fdH ; offset = 1af0H 
        DB      0dbH, 0feH, 0aeH, 0f7H, 0edH, 0bbH, 0ffH, 0feH
        DB      0efH,  7cH,  9bH, 0ffH,  9eH,  7fH, 0afH, 0f9H ; offset = 1b00H 
        DB       75H, 0ffH, 0ffH,  6fH,  7cH, 0fcH, 0edH, 0ffH
        DB      0f0H, 0cfH,  36H, 0fbH, 0fdH,  3eH, 0b6H, 0e6H ; offset = 1b10H 
        DB      0dbH,  75H, 0ffH, 0fdH, 0bdH, 0dbH, 0f9H, 0ffH
        DB      0ffH, 0dfH, 0fdH, 0f8H, 0ffH, 0b7H, 0beH, 0faH ; offset = 1b20H 
        DB      0bfH, 0d3H, 0dfH, 0bfH, 0f1H,  6bH,  74H, 0b3H
        DB      0ffH, 0ffH, 0f7H,  77H, 0dfH, 0dcH, 0feH, 0eeH ; offset = 1b30H 
        DB       3fH, 0e7H, 0eeH, 0bbH, 0f6H,  7eH, 0f6H, 0d5H
        DB       65H, 0feH, 0e6H,  7eH,  3fH, 0f7H, 0f7H, 0fdH ; offset = 1b40H 
        DB       9dH,  7cH, 0b7H, 0fbH, 0ffH, 0dbH, 0ffH, 0beH
        DB      0ffH, 0ffH, 0cfH, 0f7H, 0dfH,  9bH, 0a7H,  7bH ; offset = 1b50H 
        DB       7fH, 0ffH, 0fbH,  14H, 0bcH, 0bfH,  77H, 0f6H
        DB      0ffH, 0afH, 0afH, 0ffH, 0fdH,  1fH, 0edH,  77H ; offset = 1b60H 
        DB      0adH, 0f7H, 0e6H, 0d2H, 0bfH, 0e9H, 0f5H,  7bH
        DB      0bfH, 0bfH, 0d5H, 0ffH, 0fbH, 0cdH, 0f7H, 0a3H ; offset = 1b70H 
        DB      0dfH, 0dbH,  7bH, 0b7H, 0f5H, 0f7H, 0afH, 0b9H
        DB      0fcH, 0f5H, 0f9H,  7fH, 0ffH, 0fdH,  67H,  7dH ; offset = 1b80H 
        DB      0f7H, 0ffH, 0ffH, 0d7H, 0fbH, 0abH,  3fH, 0eeH
        DB      0cfH, 0b3H, 0bdH,  6fH, 0fcH, 0bdH, 0fbH, 0dfH ; offset = 1b90H 
        DB       9fH,  5fH, 0cfH,  5eH,  3fH,  4fH, 0bfH, 0ffH
        DB      0ffH, 0feH, 0deH, 0efH, 0fbH,  7bH, 0f7H, 0ceH ; offset = 1ba0H 
        DB       9bH, 0f7H, 0bbH,  3bH,  77H,  7dH, 0f6H,  7fH
        DB      0fdH, 0efH, 0fbH, 0bfH, 0feH, 0e9H,  1eH, 0ffH ; offset = 1bb0H 
        DB       76H, 0cbH, 0cdH, 0efH, 0fdH,  66H, 0ffH, 0ffH
        DB       7fH, 0f3H, 0bbH, 0f3H,  5fH, 0abH, 0ffH, 0edH ; offset = 1bc0H 
        DB      0bfH,  0fH, 0f7H,  7fH, 0adH, 0bfH, 0ddH, 0f3H
        DB      0bfH, 0bfH, 0f9H, 0ecH, 0abH, 0ffH, 0fbH, 0dfH ; offset = 1bd0H 
        DB       1fH, 0fcH, 0efH, 0dfH, 0ffH, 0cdH, 0e7H, 0ffH
        DB      0fbH, 0ffH, 0ebH,  7fH, 0f5H,  6eH,  6dH, 0acH ; offset = 1be0H 
        DB      0afH, 0faH,  6fH, 0d8H, 0fdH, 0eeH, 0ffH, 0edH
        DB      0ffH, 0fbH, 0fdH,  9fH, 0ddH, 0f2H, 0fdH, 0fdH ; offset = 1bf0H 
        DB      0ffH,  7fH, 0c6H,  1bH, 0f7H, 0d7H,  79H, 0f2H
        DB       7fH, 0ffH,  9fH, 0f6H, 0bfH, 0efH, 0fdH,  23H ; offset = 1c00H 
        DB      0aeH, 0bfH, 0d7H,  75H, 0f3H,  7dH, 0ffH,  7fH
        DB       66H,  7cH,  6fH,  8dH, 0ffH, 0efH, 0f9H,  7bH ; offset = 1c10H 
        DB      0dfH, 0fdH,  7fH, 0dbH, 0ddH,  3bH, 0ceH,  79H
        DB      0efH, 0e7H, 0ffH, 0ffH, 0beH, 0f1H, 0ffH, 0fdH ; offset = 1c20H 
        DB      0feH, 0dbH,  9dH, 0b3H, 0faH, 0ffH, 0fdH, 0dbH
        DB      0beH, 0f7H, 0bdH, 0ffH,  7fH,  7bH, 0fbH, 0f7H ; offset = 1c30H 
        DB      0f7H,  65H, 0deH,  27H,  77H,  96H, 0fdH,  7fH
        DB      0ffH, 0dfH,  7bH, 0f6H, 0f3H, 0fdH, 0fbH, 0ffH ; offset = 1c40H 
        DB       79H, 0ddH, 0edH, 0f5H, 0aeH, 0dcH,  9bH, 0dfH
        DB      0adH, 0ffH, 0fcH, 0e7H, 0ffH, 0fbH, 0efH, 0a7H ; offset = 1c50H 
        DB      0e7H, 0ffH, 0e7H, 0ffH, 0fdH,  37H,  97H, 0d7H
        DB      0dfH,  7bH, 0bfH,  66H, 0afH, 0fdH, 0feH, 0ceH ; offset = 1c60H 
        DB      0dcH, 0feH, 0afH, 0f6H, 0fbH,  7fH, 0fbH, 0ffH
        DB      0e7H,  7eH, 0d7H, 0ffH, 0f3H, 0fdH, 0fdH, 0a6H ; offset = 1c70H 
        DB      0f9H, 0ffH, 0b7H, 0afH, 0ffH,  2bH, 0f5H,  67H
        DB      0fdH, 0dfH, 0caH, 0b9H,  37H,  6eH,  75H, 0bfH ; offset = 1c80H 
        DB      0feH, 0ffH, 0feH, 0fbH,  6fH, 0daH, 0ffH, 0e7H
        DB       7fH, 0ffH, 0f7H,  7fH, 0ffH, 0ffH, 0efH, 0ffH ; offset = 1c90H 
        DB      0fbH, 0faH, 0ffH, 0ffH, 0ffH, 0dfH, 0fdH, 0f7H
        DB       9fH,  9bH, 0ffH, 0deH, 0bdH, 0fbH, 0feH, 0f7H ; offset = 1ca0H 
        DB      0efH, 0baH, 0edH, 0feH, 0fbH, 0bfH,  6dH, 0ffH
        DB      0ebH,  4bH, 0efH, 0bfH, 0d3H, 0fbH, 0a6H, 0beH ; offset = 1cb0H 
        DB      0ddH, 0f7H, 0ffH, 0bfH, 0efH, 0f3H,  97H, 0feH
        DB      0f9H, 0ffH, 0ffH, 0e7H, 0ffH,  18H, 0efH,  5fH ; offset = 1cc0H 
        DB       5fH, 0fbH,  9fH, 0b9H, 0ffH, 0fbH,  9fH,  76H
        DB      0baH, 0efH, 0d6H, 0f7H,  79H,  9fH, 0dfH,  7fH ; offset = 1cd0H 
        DB      0dfH, 0d8H, 0a9H, 0d9H, 0ffH, 0dfH,  67H,  67H
        DB       7eH,  9eH, 0fbH, 0dcH, 0fdH, 0feH, 0ffH, 0ffH ; offset = 1ce0H 
        DB      0ffH, 0f7H, 0fbH, 0bfH, 0ebH, 0fdH, 0ffH, 0b7H
        DB       7bH, 0e7H, 0bfH, 0dfH,  9aH, 0baH, 0eeH, 0a5H ; offset = 1cf0H 
        DB      0faH,  1dH, 0bfH,  7cH, 0dfH, 0ffH, 0afH, 0ceH
        DB      0bfH, 0fdH, 0bdH,  9fH, 0ffH, 0afH, 0efH,  9dH ; offset = 1d00H 
        DB       7eH, 0e6H,  5fH,  7fH, 0f3H, 0f3H,  0fH, 0ffH
        DB      0ffH, 0ffH,  5fH, 0ffH, 0dbH, 0ffH, 0f9H,  9fH ; offset = 1d10H 
        DB      0feH, 0f6H, 0ffH,  76H, 0efH, 0bfH, 0e9H, 0ffH
        DB      0e7H,  5fH, 0ffH, 0fbH, 0ffH, 0fbH, 0ffH, 0f2H ; offset = 1d20H 
        DB       7eH, 0f7H, 0ffH,  7fH, 0fbH,  3fH, 0efH, 0d9H
        DB      0fbH, 0abH,  60H, 0d4H,  7fH, 0edH, 0fdH,  9eH ; offset = 1d30H 
        DB      0feH, 0faH, 0abH, 0fdH, 0fdH, 0fdH,  7fH, 0feH
        DB      0feH,  96H, 0ffH, 0e5H,  5fH, 0f7H, 0efH,  9aH ; offset = 1d40H 
        DB      0f7H, 0e7H,  9fH, 0dfH, 0cdH, 0a7H,  3bH, 0efH
        DB      0e6H, 0ffH, 0f5H,  7fH, 0feH, 0ffH, 0faH, 0fdH ; offset = 1d50H 
        DB      0caH, 0cfH, 0f6H,  1fH, 0c6H, 0bdH, 0dfH,  45H
        DB      0fbH, 0dfH,  72H, 0fbH, 0ffH,  7fH, 0ffH, 0f2H ; offset = 1d60H 
        DB      0beH, 0faH,  3eH, 0bfH, 0feH,  9dH, 0ffH, 0dcH
        DB      0bfH,  79H, 0dfH,  7fH, 0fbH,  7fH, 0efH, 0fdH ; offset = 1d70H 
        DB      0d7H,  9bH, 0dbH,  6bH, 0f6H, 0bfH, 0ebH, 0d5H
        DB       7fH,  5fH,  1fH, 0bbH, 0ffH,  6fH,  2eH,  9fH ; offset = 1d80H 
        DB      0bfH, 0fdH,  67H, 0f3H,  3bH, 0ddH,  2dH, 0b3H
        DB      0cfH, 0fbH, 0feH, 0efH, 0ecH, 0ffH,  8bH, 0ffH ; offset = 1d90H 
        DB      0dfH,  3dH,  99H,  7fH, 0edH, 0f7H, 0efH, 0ffH
        DB      0f3H,  1fH, 0efH, 0ffH, 0f8H, 0a7H,  5eH, 0efH ; offset = 1da0H 
        DB      0ffH, 0fbH,  67H, 0e7H, 0dfH,  9fH,  7fH, 0c6H
        DB       77H, 0a7H, 0fdH,  3bH, 0dfH,  45H,  8eH, 0bbH ; offset = 1db0H 
        DB      0ffH, 0f5H,  7fH, 0ecH,  7fH,  6aH,  7eH, 0fbH
        DB      0dfH, 0b7H, 0bfH, 0abH, 0f9H, 0feH,  7fH, 0ffH ; offset = 1dc0H 
        DB      0ffH, 0f7H, 0dfH, 0f6H, 0ffH, 0ddH, 0fcH,  9fH
        DB      0efH, 0f6H,  8aH, 0fbH, 0efH, 0abH, 0dfH, 0f3H ; offset = 1dd0H 
        DB       66H,  7cH,  99H,  5dH, 0ffH, 0f2H, 0dbH, 0ffH
        DB      0ffH, 0ecH, 0afH, 0fbH, 0dfH,  3eH, 0f7H, 0fbH ; offset = 1de0H 
        DB      0deH,  7bH, 0eaH, 0ffH,  8fH,  99H, 0afH, 0ffH
        DB      0cfH,  9eH, 0feH,  5dH,  22H, 0e5H, 0ffH, 0cfH ; offset = 1df0H 
        DB      0ffH, 0f7H, 0eeH, 0abH,  7cH, 0f7H, 0bfH, 0ffH
        DB      0f7H, 0ffH, 0c6H,  7eH, 0bbH, 0ffH,  9bH, 0faH ; offset = 1e00H 
        DB       96H, 0bfH, 0a5H, 0e6H, 0fbH, 0ffH,  9fH, 0ffH
        DB      0ffH, 0d8H, 0cfH, 0fbH, 0bdH, 0f7H, 0bfH,  59H ; offset = 1e10H 
        DB      0deH, 0fdH, 0faH, 0efH,  8cH, 0f7H, 0dfH, 0feH
        DB      0cfH, 0fbH, 0ffH, 0ebH,  7fH, 0ffH, 0dfH, 0ffH ; offset = 1e20H 
        DB      0dbH, 0f6H, 0e7H,  63H, 0f6H, 0bfH, 0ffH, 0f5H
        DB      0dfH, 0ffH, 0ffH,  57H, 0efH, 0fbH, 0bbH, 0f9H ; offset = 1e30H 
        DB      0ffH, 0fbH, 0fbH, 0f9H, 0ddH, 0ffH, 0dbH, 0baH
        DB       9bH, 0ffH,  6eH, 0ebH, 0ffH, 0ffH, 0b5H, 0bbH ; offset = 1e40H 
        DB      0ffH, 0feH, 0fdH, 0b9H,  7fH,  9dH,  37H, 0d2H
        DB      0e9H, 0bbH,  77H, 0eeH, 0dfH, 0e6H, 0efH,  97H ; offset = 1e50H 
        DB      0ffH, 0dfH, 0acH, 0bfH, 0efH, 0dfH, 0beH, 0eeH
        DB      0cfH, 0ffH, 0d4H,  9fH, 0dfH,  7bH, 0ffH, 0fcH ; offset = 1e60H 
        DB       8eH, 0a5H, 0f9H, 0ebH, 0ffH,  99H,  5aH,  76H
        DB       1aH,  9fH, 0feH, 0ffH, 0fbH, 0cbH, 0deH, 0afH ; offset = 1e70H 
        DB      0b5H, 0ffH, 0e7H, 0fdH, 0feH, 0afH,  63H, 0feH
        DB      0b6H, 0dfH, 0bfH,  7dH, 0f6H,  7fH, 0ffH, 0a8H ; offset = 1e80H 
        DB      0fdH, 0dfH, 0ebH, 0ddH, 0cbH, 0bdH,  9fH,  6eH
        DB      0feH,  66H, 0ffH,  1bH,  5bH, 0fdH, 0f7H, 0feH ; offset = 1e90H 
        DB      0dfH, 0d3H, 0bdH,  5fH, 0efH, 0dfH, 0dfH, 0fbH
        DB      0eeH,  7fH, 0f5H,  97H, 0edH, 0ffH, 0fcH,  7fH ; offset = 1ea0H 
        DB       66H, 0e3H, 0bfH, 0ffH, 0ffH, 0faH, 0f7H, 0f7H
        DB      0ffH, 0ddH,  87H,  9bH, 0b7H, 0f3H, 0beH, 0efH ; offset = 1eb0H 
        DB      0f3H,  36H, 0feH, 0beH, 0bdH,  61H, 0dfH, 0ffH
        DB      0ffH, 0ffH, 0f7H,  7fH, 0eeH,  7fH, 0fdH, 0efH ; offset = 1ec0H 
        DB      0d7H, 0ffH, 0efH, 0feH, 0f4H,  3fH,  7fH, 0d5H
        DB      0ebH,  66H, 0faH, 0deH, 0fdH, 0aeH, 0ffH, 0cfH ; offset = 1ed0H 
        DB       6fH, 0ffH, 0fbH, 0dfH, 0bfH, 0bcH, 0ffH, 0b7H
        DB      0ddH, 0ffH, 0efH, 0dfH, 0ffH, 0d3H,  9bH, 0d2H ; offset = 1ee0H 
        DB      0feH, 0d8H, 0ffH, 0f5H, 0fbH, 0b7H, 0afH, 0f1H
        DB      0fdH, 0dfH, 0efH,  7fH, 0d7H, 0f7H, 0c9H,  57H ; offset = 1ef0H 
        DB      0ffH,  5cH, 0edH, 0e6H, 0feH, 0edH, 0deH,  9fH
        DB       9fH, 0ffH, 0afH, 0efH, 0fbH, 0b6H, 0f3H, 0ffH ; offset = 1f00H 
        DB       57H, 0ffH, 0dfH, 0ffH, 0f7H,  6dH,  7eH, 0adH
        DB      0c9H, 0eeH, 0dbH, 0ffH,  9fH, 0bfH, 0ffH, 0fdH ; offset = 1f10H 
        DB      0f7H, 0daH, 0f7H, 0ffH, 0deH,  78H, 0d7H,  3fH
        DB      0ffH, 0f7H,  9eH, 0eeH,  6fH,  7aH, 0fbH,  85H ; offset = 1f20H 
        DB       7cH,  7eH, 0ffH, 0fdH,  57H,  7aH, 0efH, 0fbH
        DB      0deH,  78H, 0f7H, 0ffH, 0ffH, 0beH, 0ffH, 0e7H ; offset = 1f30H 
        DB      0e5H,  9bH,  3bH, 0d7H,  7fH, 0fdH, 0edH, 0feH
        DB       5fH,  3fH, 0afH, 0abH, 0dbH,  6fH, 0ffH, 0ffH ; offset = 1f40H 
        DB      0ffH,  1fH,  3fH, 0afH, 0f7H, 0ffH, 0a6H, 0bfH
        DB       35H, 0f7H, 0bfH, 0f2H, 0b5H, 0feH, 0fdH, 0ffH ; offset = 1f50H 
        DB      0ffH, 0ebH, 0d6H, 0bfH, 0ffH,  8eH,  6dH, 0ffH
        DB      0afH, 0bbH, 0b3H, 0b9H,  6fH, 0beH, 0feH, 0fdH ; offset = 1f60H 
        DB      0f4H, 0feH, 0dfH,  7fH, 0deH, 0dfH, 0bbH,  8fH
        DB      0aeH,  5eH, 0fbH, 0fbH, 0bfH,  9fH, 0daH,  6fH ; offset = 1f70H 
        DB      0deH,  6cH, 0f6H, 0bdH,  5bH, 0ffH, 0ffH, 0b1H
        DB      0eeH, 0feH, 0f7H,  77H, 0c6H, 0ffH, 0e1H, 0bfH ; offset = 1f80H 
        DB       3fH, 0feH, 0a7H, 0ffH,  9bH, 0efH, 0fdH,  7dH
        DB       7fH, 0ffH,  99H, 0f7H, 0fdH, 0dfH, 0adH,  6fH ; offset = 1f90H 
        DB      0ffH,  7fH,  3bH, 0bfH,  6fH, 0bfH, 0d7H,  9fH
        DB      0bfH,  66H, 0ddH, 0ffH, 0ebH,  6bH, 0faH, 0d7H ; offset = 1fa0H 
        DB      0f3H, 0f7H, 0a7H, 0f7H, 0faH, 0ffH, 0ecH, 0f5H
        DB      0ffH, 0ffH, 0ffH, 0d5H, 0ffH, 0afH,  99H, 0ffH ; offset = 1fb0H 
        DB      0efH, 0ddH,  7eH, 0b7H, 0ffH, 0ffH, 0f7H, 0ffH
        DB      0d7H, 0f7H,  65H, 0fbH, 0feH, 0fdH, 0bfH,  77H ; offset = 1fc0H 
        DB       7fH, 0fdH,  6fH, 0faH, 0fbH, 0b9H, 0ffH,  7aH
        DB      0ffH, 0dfH,  5dH, 0f7H, 0ddH, 0eeH, 0fdH, 0caH ; offset = 1fd0H 
        DB       7fH, 0fbH,  7aH, 0feH,  6eH, 0ffH,  76H,  9bH
        DB       7fH, 0f7H, 0e6H,  5dH, 0e9H,  7eH, 0bfH, 0cfH ; offset = 1fe0H 
        DB      0ffH, 0ffH, 0efH, 0d7H, 0a4H, 0f7H, 0cfH, 0fdH
        DB      0feH,  5dH, 0ffH,  75H, 0c6H, 0fbH, 0b9H, 0b5H ; offset = 1ff0H 
        DB      0f6H, 0ffH,  34H, 0efH, 0ffH, 0feH, 0ffH, 0f7H
        DB      0fdH, 0feH,  7fH,  9fH, 0edH,  75H,  5fH, 0eaH ; offset = 2000H 
        DB      0bfH, 0f9H, 0bfH, 0bfH, 0fdH, 0ffH, 0deH, 0afH
        DB      0feH,  2bH, 0ffH, 0dfH, 0ffH, 0ffH, 0f7H, 0dfH ; offset = 2010H 
        DB      0e9H, 0f7H,  5fH, 0fdH, 0f3H,  6fH, 0f6H,  5bH
        DB      0fdH, 0ffH, 0f9H, 0dfH, 0fdH, 0fdH, 0f9H, 0b7H ; offset = 2020H 
        DB      0bfH,  9dH, 0ffH,  9dH, 0efH, 0feH, 0f1H, 0efH
        DB      0d9H, 0e7H,  1aH, 0bfH, 0f5H, 0dbH, 0ffH, 0efH ; offset = 2030H 
        DB      0fdH, 0d6H, 0fdH, 0dfH,  7cH, 0ffH,  7eH, 0f7H
        DB      0dfH, 0bfH, 0fdH, 0deH,  7eH, 0feH, 0f3H, 0c6H ; offset = 2040H 
        DB      0abH,  8bH, 0ffH, 0dfH, 0efH, 0bfH, 0cbH, 0efH
        DB      0fdH, 0faH, 0b6H, 0bdH, 0dfH, 0eeH, 0feH, 0bfH ; offset = 2050H 
        DB      0efH, 0ffH, 0ffH, 0bfH, 0a1H, 0f5H, 0e3H, 0ffH
        DB      0efH, 0feH, 0ffH, 0f5H,  7fH, 0fbH, 0fdH, 0d9H ; offset = 2060H 
        DB      0aaH, 0efH, 0a7H, 0fbH, 0e3H, 0bfH, 0ddH, 0ffH
        DB       6fH,  8eH,  7eH, 0ffH, 0ffH,  6fH, 0f6H,  7fH ; offset = 2070H 
        DB      0efH, 0dfH, 0cfH,  89H, 0fbH, 0f7H,  77H, 0feH
        DB      0a9H, 0ffH, 0eeH, 0dfH, 0efH,  9bH, 0fbH, 0abH ; offset = 2080H 
        DB      0ffH, 0cfH, 0d5H, 0bfH, 0ffH, 0ffH, 0ffH,  7fH
        DB      0ffH, 0f6H, 0feH, 0feH, 0ffH, 0e5H, 0deH, 0f7H ; offset = 2090H 
        DB      0feH, 0ddH, 0e6H, 0deH, 0f7H, 0dfH, 0fbH, 0b6H
        DB      0e3H, 0eeH, 0deH, 0bfH, 0ffH,  7bH, 0efH, 0f7H ; offset = 20a0H 
        DB      0ffH, 0ffH, 0feH, 0fdH, 0f8H, 0dfH, 0a6H, 0f9H
        DB      0efH, 0bdH,  7eH,  7fH, 0bfH,  37H,  7fH, 0f7H ; offset = 20b0H 
        DB      0dfH,  7bH, 0f7H, 0dfH, 0bfH, 0fbH, 0ffH, 0bfH
        DB      0feH, 0feH,  77H,  6fH, 0eeH,  3aH, 0f7H, 0cfH ; offset = 20c0H 
        DB      0b7H,  77H,  07H, 0ffH, 0bcH, 0ffH, 0cdH,  75H
        DB       7fH,  3eH, 0efH,  5eH, 0efH, 0bfH, 0fbH, 0ffH ; offset = 20d0H 
        DB       9bH, 0bfH,  7dH, 0fdH, 0feH,  9aH,  6fH, 0e7H
        DB      0ffH, 0bcH, 0cbH, 0dfH, 0ffH,  73H, 0f7H, 0dfH ; offset = 20e0H 
        DB       6fH, 0d8H, 0f7H, 0f5H, 0efH, 0a6H,  9fH,  36H
        DB      0f7H, 0bfH, 0fdH,  9aH, 0f5H, 0deH, 0ffH, 0ffH ; offset = 20f0H 
        DB      0bfH, 0feH, 0f7H, 0b5H,  1bH, 0fbH, 0f7H,  73H
        DB      0feH, 0bfH, 0b9H, 0fdH,  7bH, 0f7H, 0f6H,  9bH ; offset = 2100H 
        DB      0d6H,  57H, 0ffH,  3fH, 0fdH, 0ffH, 0ffH, 0e7H
        DB      0ffH, 0dbH, 0dfH, 0ffH, 0ffH, 0caH,  69H, 0eeH ; offset = 2110H 
        DB      0d7H,  7dH, 0ffH, 0bfH,  7fH, 0ffH, 0deH,  50H
        DB      0eeH, 0fdH,  7fH, 0ffH, 0feH, 0feH, 0b3H, 0bdH ; offset = 2120H 
        DB      0fdH,  77H, 0f9H,  9bH, 0fbH, 0f7H, 0fbH, 0bfH
        DB      0e5H, 0fdH, 0f9H, 0dfH, 0dfH, 0ffH, 0d9H, 0ffH ; offset = 2130H 
        DB      0ffH, 0fdH, 0fbH, 0feH,  5cH, 0ffH, 0fdH, 0ffH
        DB      0c6H,  7fH, 0edH,  7fH, 0ffH, 0e7H, 0f7H, 0f7H ; offset = 2140H 
        DB      0dfH,  6dH, 0ffH, 0dfH, 0eeH, 0dfH, 0e3H, 0edH
        DB      0f7H, 0ffH,  36H, 0fcH, 0bfH, 0b9H, 0bbH, 0efH ; offset = 2150H 
        DB      0eeH,  9fH, 0dfH,  7fH, 0fdH,  2fH,  77H, 0fcH
        DB      0ffH, 0fbH, 0dfH,  3fH, 0f3H, 0fbH, 0fdH, 0ffH ; offset = 2160H 
        DB      0deH,  6fH, 0feH, 0ffH, 0faH, 0cfH,  56H, 0fbH
        DB      0ffH, 0ffH,  3eH, 0ffH, 0ddH, 0deH, 0ebH, 0b7H ; offset = 2170H 
        DB      0ffH, 0ffH,  63H, 0fbH, 0f5H, 0ffH,  9aH,  77H
        DB      0ffH, 0afH,  63H, 0efH, 0dbH, 0f7H, 0ffH, 0ffH ; offset = 2180H 
        DB      0ffH, 0feH, 0ffH, 0cfH,  7fH,  2fH,  4fH, 0efH
        DB      0ffH, 0fdH, 0cfH,  26H, 0bfH, 0f7H, 0bcH,  7fH ; offset = 2190H 
        DB      0bfH,  9fH, 0ffH, 0fdH, 0fbH, 0ffH, 0bdH,  7bH
        DB      0ffH, 0a7H,  3fH, 0edH, 0fcH,  6fH, 0f7H, 0b4H ; offset = 21a0H 
        DB      0f9H, 0f7H, 0dbH, 0ffH, 0b7H, 0cdH, 0e7H, 0bdH
        DB      0efH, 0d7H, 0dfH, 0feH, 0ffH,  8bH, 0bfH, 0ffH ; offset = 21b0H 
        DB      0fdH, 0fbH, 0feH, 0afH,  6fH, 0feH, 0fcH, 0f7H
        DB       3eH, 0dfH, 0ffH, 0f6H, 0feH, 0ffH, 0efH,  7fH ; offset = 21c0H 
        DB      0ebH,  37H, 0fbH,  7fH,  9fH, 0b4H, 0efH, 0dfH
        DB      0fdH,  9bH, 0f5H,  6fH, 0faH, 0fdH,  77H, 0f7H ; offset = 21d0H 
        DB      0feH, 0f5H, 0ffH, 0ffH,  77H,  5fH, 0baH, 0deH
        DB       77H, 0ebH, 0f7H,  7bH,  97H, 0ffH, 0a6H,  74H ; offset = 21e0H 
        DB      0ffH, 0efH, 0dbH,  6fH, 0bfH, 0efH,  7fH, 0f3H
        DB       8dH, 0bfH, 0bfH, 0bfH, 0ffH,  3dH, 0feH, 0fbH ; offset = 21f0H 
        DB      0f7H, 0ffH, 0b7H, 0f9H, 0afH, 0fbH, 0feH, 0ebH
        DB       5dH, 0f7H, 0fbH, 0dbH,  95H,  37H, 0f2H, 0f3H ; offset = 2200H 
        DB      0ffH, 0bfH, 0d7H, 0f5H, 0dbH, 0bfH, 0fdH,  66H
        DB      0c6H, 0efH, 0b3H,  7fH,  3dH, 0ccH, 0dfH, 0e6H ; offset = 2210H 
        DB      0f6H, 0dfH, 0f3H,  5fH, 0ffH, 0ffH, 0a6H, 0efH
        DB      0ffH,  1fH, 0ffH, 0d7H,  9bH, 0feH, 0ffH, 0deH ; offset = 2220H 
        DB      0dfH, 0ffH, 0fdH, 0ffH, 0b6H, 0efH, 0fbH, 0fdH
        DB       7bH, 0fdH, 0f3H, 0bfH, 0efH,  67H, 0f3H, 0efH ; offset = 2230H 
        DB      0dfH, 0e6H,  7eH, 0eeH, 0ffH, 0ffH, 0edH,  5fH
        DB      0eeH,  7fH,  7fH, 0ffH, 0ffH, 0ffH,  7aH, 0d5H ; offset = 2240H 
        DB      0ffH,  7fH, 0fbH, 0fdH, 0efH, 0bbH, 0d9H, 0bfH
        DB      0dfH,  7fH,  58H, 0eeH, 0fdH, 0eeH,  37H, 0fbH ; offset = 2250H 
        DB      0fbH, 0fdH,  77H, 0efH, 0ffH, 0f7H,  5fH, 0ffH
        DB      0f7H, 0dfH,  6bH,  7aH,  65H,  97H,  7eH, 0e4H ; offset = 2260H 
        DB       7fH, 0feH, 0ffH, 0ffH, 0ebH, 0feH, 0ffH,  6fH
        DB      0ffH, 0d6H, 0f3H, 0bfH, 0beH, 0afH, 0faH,  1aH ; offset = 2270H 
        DB       7cH, 0efH, 0afH, 0f5H, 0e6H,  2fH, 0bbH, 0b7H
        DB      0ffH, 0cdH, 0fdH,  63H, 0feH,  27H, 0ffH, 0d7H ; offset = 2280H 
        DB      0abH, 0f2H,  7fH, 0ecH, 0c6H,  6eH, 0faH,  7dH
        DB      0ffH, 0bfH, 0f7H,  9fH, 0deH, 0ddH, 0cfH, 0ffH ; offset = 2290H 
        DB       7eH, 0efH, 0efH, 0ffH, 0dfH, 0f5H, 0f7H,  7eH
        DB      0a7H, 0f9H, 0e9H,  6fH, 0ffH, 0feH,  7fH, 0eeH ; offset = 22a0H 
        DB      0fbH,  3bH,  3fH,  3eH, 0afH, 0edH,  7fH, 0f6H
        DB      0ffH,  7fH, 0ffH, 0f7H, 0ffH,  66H, 0beH, 0feH ; offset = 22b0H 
        DB       77H, 0fdH, 0fdH, 0dbH,  76H, 0efH,  5fH,  5fH
        DB       7fH, 0ffH, 0bcH, 0ffH, 0ffH, 0f7H, 0ddH,  58H ; offset = 22c0H 
        DB      0bfH, 0bfH,  9bH, 0baH,  9fH, 0ddH,  73H,  77H
        DB      0ffH, 0ffH, 0afH, 0bfH,  3bH,  4fH, 0ffH, 0deH ; offset = 22d0H 
        DB      0dfH, 0feH, 0f7H, 0ffH, 0ffH, 0ffH, 0dbH, 0c6H
        DB       7fH, 0b7H, 0eaH, 0ffH, 0ffH, 0bcH, 0f9H, 0bbH ; offset = 22e0H 
        DB      0c7H, 0bbH, 0b7H, 0fbH, 0feH, 0dfH,  51H, 0fdH
        DB       3fH, 0ceH, 0bfH, 0b7H, 0d1H,  7aH, 0cfH, 0f9H ; offset = 22f0H 
        DB      0fdH,  77H, 0fdH, 0afH, 0ffH, 0ddH,  7fH, 0fdH
        DB      0bfH,  7fH, 0edH, 0abH, 0bfH, 0fbH, 0ddH, 0dfH ; offset = 2300H 
        DB       6dH, 0baH, 0f9H, 0dcH,  7fH, 0ffH,  05H,  74H
        DB       5fH, 0e7H, 0ffH, 0f6H, 0ffH, 0bfH, 0e6H,  7fH ; offset = 2310H 
        DB      0ffH, 0beH, 0ffH, 0cbH, 0b7H,  9bH, 0bfH,  15H
        DB      0ffH,  3fH, 0ffH,  3fH, 0ffH, 0bbH,  5fH, 0b7H ; offset = 2320H 
        DB      0e7H,  3dH, 0bfH, 0ffH,  9fH,  7cH, 0deH, 0ffH
        DB       87H,  7fH,  26H, 0feH, 0ffH,  7bH, 0ffH, 0adH ; offset = 2330H 
        DB      0dfH, 0efH, 0fdH, 0deH, 0c7H, 0ebH, 0fcH, 0edH
        DB      0bfH,  9fH, 0ffH, 0b7H,  2fH, 0d9H, 0bfH, 0f9H ; offset = 2340H 
        DB      0cdH, 0ffH,  8dH, 0efH, 0bfH,  3aH, 0d3H, 0f6H
        DB      0cfH, 0f7H, 0ffH, 0afH,  8eH,  3fH, 0efH, 0ddH ; offset = 2350H 
        DB      0bbH,  9dH, 0deH,  6fH, 0fcH,  24H, 0feH, 0efH
        DB      0beH, 0feH, 0efH, 0dfH, 0f6H,  7fH,  7fH, 0bfH ; offset = 2360H 
        DB       76H,  8aH, 0dbH, 0beH,  57H, 0d7H, 0dfH,  69H
        DB       1bH, 0efH, 0faH, 0afH, 0ffH, 0f7H,  7fH,  9eH ; offset = 2370H 
        DB      0ebH, 0ffH, 0f5H,  7fH, 0fbH,  7cH, 0ffH,  6fH
        DB      0f5H, 0ffH, 0b7H, 0fbH, 0ffH,  06H, 0eeH, 0fdH ; offset = 2380H 
        DB      0ffH, 0d3H, 0ffH,  9fH, 0bfH, 0b9H, 0fdH, 0f7H
        DB      0fdH,  7fH, 0ffH, 0bdH,  8eH, 0ffH, 0bfH,  7fH ; offset = 2390H 
        DB      0ceH,  95H, 0f9H,  67H, 0ddH, 0fbH, 0faH, 0b7H
        DB      0efH, 0ebH, 0f3H, 0f5H, 0efH, 0bfH,  7cH, 0fdH ; offset = 23a0H 
        DB       1fH, 0f8H, 0edH, 0ffH, 0e7H, 0bfH,  6fH, 0f6H
        DB      0bdH, 0efH, 0e3H, 0fdH, 0ffH, 0fbH, 0ffH, 0cfH ; offset = 23b0H 
        DB      0f7H, 0ebH, 0ffH, 0ffH, 0ffH, 0fdH, 0efH, 0ffH
        DB      0edH, 0bfH,  3eH,  9bH,  6bH, 0d3H, 0dfH, 0f9H ; offset = 23c0H 
        DB      0fbH, 0f6H, 0abH, 0efH, 0ffH, 0bfH, 0f5H, 0feH
        DB       3fH,  5fH, 0ffH,  7fH,  8fH, 0ffH,  7fH, 0ffH ; offset = 23d0H 
        DB      0e6H, 0ffH,  76H, 0feH,  7dH, 0beH,  5fH, 0ffH
        DB      0dbH, 0edH, 0ffH, 0ffH,  1aH, 0d3H, 0faH, 0efH ; offset = 23e0H 
        DB      0b7H,  7fH, 0ffH, 0e7H, 0bfH, 0f9H,  6dH, 0d0H
        DB       3fH,  47H,  9bH, 0f7H, 0bbH, 0f7H,  5bH, 0efH ; offset = 23f0H 
        DB      0fdH,  7fH, 0ffH,  4eH,  5eH,  7fH, 0ffH, 0feH
        DB      0f7H,  6fH,  5eH, 0b7H, 0ffH, 0ffH,  7aH, 0bbH ; offset = 2400H 
        DB      0daH, 0e7H,  9dH,  8fH,  6eH,  5fH,  9dH,  7fH
        DB      0f9H, 0f7H, 0dbH,  37H, 0f1H, 0efH,  1aH,  6eH ; offset = 2410H 
        DB      0c7H,  77H, 0dfH, 0dfH, 0feH, 0caH, 0ffH, 0dfH
        DB       7dH, 0fbH, 0fbH, 0dfH, 0ffH, 0efH, 0ffH, 0ffH ; offset = 2420H 
        DB      0afH, 0ddH, 0f1H, 0a6H,  7cH,  93H, 0f7H, 0afH
        DB       3fH,  7dH, 0ffH,  3fH, 0bbH, 0bfH,  7fH, 0efH ; offset = 2430H 
        DB      0cfH, 0f3H, 0ddH,  37H, 0beH, 0afH, 0afH, 0baH
        DB       59H,  5fH, 0ffH, 0ffH, 0dfH, 0ffH, 0fcH,  77H ; offset = 2440H 
        DB      0afH,  7eH,  7fH,  3fH, 0eeH, 0dfH, 0d5H,  1fH
        DB      0d5H, 0beH,  2fH,  6bH,  6dH, 0a6H, 0fdH,  3dH ; offset = 2450H 
        DB      0bfH, 0ffH, 0efH, 0fdH, 0deH, 0bcH, 0ffH, 0ebH
        DB      0dfH, 0f6H, 0eeH,  7fH, 0bdH,  7eH, 0f9H, 0beH ; offset = 2460H 
        DB      0fdH,  9bH, 0f5H, 0fcH,  4fH,  5dH, 0ffH, 0dfH
        DB       3fH, 0dfH, 0fdH, 0fbH,  77H, 0b7H, 0fbH,  5fH ; offset = 2470H 
        DB      0bfH, 0fdH,  7fH, 0edH, 0eeH, 0f9H, 0e6H,  6fH
        DB       9aH,  7bH, 0fbH, 0f9H,  6fH, 0f7H, 0f9H, 0cfH ; offset = 2480H 
        DB      0ffH, 0efH,  53H, 0ffH,  5fH,  8eH, 0cfH, 0f7H
        DB       7fH, 0e8H, 0bfH, 0f9H, 0ffH, 0f7H, 0ffH, 0f7H ; offset = 2490H 
        DB      0f6H, 0ffH, 0fbH, 0feH,  6fH, 0bfH,  7fH, 0afH
        DB      0fdH, 0ffH, 0bfH, 0b7H, 0fbH, 0efH, 0b7H,  6fH ; offset = 24a0H 
        DB      0beH, 0fbH, 0fdH, 0d3H, 0fdH, 0bfH, 0ffH,  6fH
        DB      0efH, 0ffH, 0f7H, 0ffH, 0fdH, 0efH,  7fH, 0ffH ; offset = 24b0H 
        DB       5dH,  6fH,  7fH, 0feH,  98H, 0ffH,  9aH, 0bfH
        DB      0ffH, 0dfH,  4fH, 0c7H, 0ffH,  6fH, 0e3H, 0dbH ; offset = 24c0H 
        DB       7cH,  9bH, 0bbH, 0f7H, 0adH, 0fbH, 0ffH, 0ffH
        DB       8fH, 0e6H, 0dfH, 0feH, 0efH, 0fdH, 0ffH, 0ffH ; offset = 24d0H 
        DB      0fcH, 0beH, 0fbH, 0fdH,  6fH, 0ffH, 0eeH, 0ffH
        DB      0bbH, 0fbH,  6cH,  2fH, 0dfH,  94H, 0f9H, 0f7H ; offset = 24e0H 
        DB      0cdH, 0ffH, 0deH, 0e9H,  7fH,  77H, 0ffH, 0d6H
        DB      0deH,  7fH, 0abH, 0e3H,  5bH,  5fH, 0bfH, 0afH ; offset = 24f0H 
        DB      0deH, 0bdH,  6fH, 0eeH, 0dbH, 0efH,  97H, 0bfH
        DB      0ffH, 0ffH, 0fbH,  7dH,  5fH, 0fdH, 0fdH, 0f7H ; offset = 2500H 
        DB       7fH, 0ffH, 0ffH, 0e2H,  9fH,  6fH, 0faH,  9bH
        DB      0f3H,  7dH, 0beH, 0f7H, 0ffH, 0ceH, 0efH, 0efH ; offset = 2510H 
        DB      0efH, 0ffH,  9fH, 0b7H, 0f9H, 0fdH, 0ebH, 0bdH
        DB       3fH,  76H, 0d7H, 0ffH, 0e6H,  6fH, 0f7H,  7bH ; offset = 2520H 
        DB       53H, 0ffH, 0deH, 0f4H, 0ddH, 0ffH, 0fdH,  7fH
        DB      0f7H, 0bdH, 0ffH, 0fbH, 0eeH, 0f7H, 0faH,  57H ; offset = 2530H 
        DB      0afH, 0f9H,  6dH, 0ffH, 0edH, 0fbH,  7fH,  2eH
        DB      0aeH, 0fbH,  9eH, 0feH, 0deH, 0beH, 0ceH, 0ffH ; offset = 2540H 
        DB      0dfH, 0f7H, 0fbH, 0feH, 0f8H,  6dH, 0f6H, 0fbH
        DB      0f7H, 0efH, 0efH,  57H, 0bfH,  5fH,  7bH, 0fbH ; offset = 2550H 
        DB      0e7H,  57H, 0dfH, 0e7H, 0faH, 0ecH, 0feH, 0fdH
        DB      0edH, 0ffH,  9aH, 0dfH, 0ffH, 0ecH, 0ffH, 0bdH ; offset = 2560H 
        DB      0ffH,  3fH, 0feH, 0d7H, 0fcH, 0a5H, 0f5H, 0fcH
        DB       6bH, 0ffH,  7fH, 0ebH, 0f7H, 0e9H, 0ffH, 0a6H ; offset = 2570H 
        DB       7cH,  9dH, 0d4H, 0ffH, 0b7H,  7aH, 0dfH, 0ffH
        DB      0b7H,  77H, 0fbH, 0efH, 0d3H, 0fdH, 0ffH,  7eH ; offset = 2580H 
        DB       57H, 0fbH,  6fH, 0a2H, 0f9H, 0dfH, 0feH, 0feH
        DB       7aH, 0feH,  7fH,  8fH, 0efH, 0feH, 0b5H, 0ffH ; offset = 2590H 
        DB      0ffH, 0ebH, 0faH, 0fbH,  3bH, 0b7H,  5fH, 0bfH
        DB       65H, 0feH, 0dfH, 0fdH, 0dfH,  7eH, 0bfH,  5fH ; offset = 25a0H 
        DB      0dfH, 0fdH,  5aH,  5dH, 0ffH, 0bfH, 0ffH, 0eeH
        DB      0d7H, 0ffH, 0ffH, 0efH, 0ffH,  9bH, 0ceH, 0ebH ; offset = 25b0H 
        DB      0cfH, 0bfH, 0faH, 0f3H, 0e5H, 0b8H, 0f6H, 0beH
        DB      0afH, 0caH, 0f9H,  77H, 0bfH, 0efH, 0ffH, 0ffH ; offset = 25c0H 
        DB       7fH, 0f3H, 0c6H, 0fcH,  56H,  7eH,  8fH, 0ebH
        DB      0feH, 0efH,  7fH, 0beH, 0ffH, 0ffH,  9fH,  6fH ; offset = 25d0H 
        DB      0ffH, 0ffH, 0f5H, 0dfH,  6eH, 0fdH, 0bfH, 0e9H
        DB       7fH, 0beH, 0fdH,  3dH,  77H,  9dH, 0bfH, 0fdH ; offset = 25e0H 
        DB      0feH, 0fcH, 0bfH, 0e9H,  9aH, 0ecH,  7fH, 0d7H
        DB      0f1H, 0fbH, 0beH,  6fH, 0feH, 0d6H, 0deH, 0eeH ; offset = 25f0H 
        DB       73H, 0f6H, 0f8H, 0deH, 0afH, 0ffH, 0f7H, 0c5H
        DB      0fbH,  5fH, 0feH, 0bbH, 0fbH, 0fdH, 0feH, 0ffH ; offset = 2600H 
        DB       9bH, 0bdH, 0fbH, 0ceH,  6fH,  3fH, 0efH,  77H
        DB      0ffH,  76H, 0f7H, 0e9H,  27H,  5eH, 0fdH, 0feH ; offset = 2610H 
        DB      0ffH, 0f7H, 0bbH,  77H,  9fH, 0e6H, 0e7H, 0ffH
        DB      0dfH, 0dfH, 0f7H, 0ffH, 0f3H, 0ffH, 0bbH, 0b5H ; offset = 2620H 
        DB       7aH, 0efH, 0dbH, 0ddH, 0ffH,  4bH, 0ffH, 0ffH
        DB      0ffH, 0beH, 0e1H,  3fH,  7fH, 0ecH, 0ffH,  9fH ; offset = 2630H 
        DB      0afH, 0cfH, 0fdH, 0b8H, 0ceH, 0bfH,  7fH, 0efH
        DB      0f7H, 0c7H, 0deH, 0edH, 0dcH, 0ffH,  6dH,  5eH ; offset = 2640H 
        DB      0bfH, 0d9H, 0b5H, 0f7H, 0ffH,  3fH,  6bH, 0ffH
        DB      0afH, 0f6H, 0efH, 0ffH, 0dfH, 0ffH,  69H, 0dfH ; offset = 2650H 
        DB       3dH,  7fH,  8fH,  9bH, 0ddH, 0dfH, 0fdH,  86H
        DB      0f9H, 0bfH, 0ffH, 0fbH,  5dH, 0b9H, 0ddH, 0dcH ; offset = 2660H 
        DB      0fdH, 0ffH, 0ffH, 0bfH, 0fbH, 0feH, 0fdH,  3fH
        DB      0e6H, 0ffH, 0eeH, 0fdH,  7fH, 0deH, 0feH, 0ffH ; offset = 2670H 
        DB      0b9H,  5fH, 0bfH,  6fH, 0dfH, 0ffH, 0eeH, 0fdH
        DB      0bfH, 0eaH, 0feH, 0fbH, 0b7H, 0d9H, 0ffH, 0efH ; offset = 2680H 
        DB       3eH,  6bH, 0ffH, 0feH, 0ebH,  4fH, 0efH, 0fbH
        DB      0ffH, 0b6H,  77H,  8fH, 0d7H, 0fbH, 0ffH, 0ffH ; offset = 2690H 
        DB      0fcH,  67H, 0dcH, 0ffH, 0cfH,  87H, 0f9H, 0ffH
        DB      0ffH, 0fbH,  39H,  31H, 0ffH, 0fbH, 0fdH, 0fbH ; offset = 26a0H 
        DB       61H, 0f1H, 0faH, 0feH, 0ffH, 0bbH,  9bH,  7bH
        DB      0bfH, 0fbH, 0ffH, 0f6H, 0bfH, 0bfH, 0ffH, 0d3H ; offset = 26b0H 
        DB       77H, 0fbH, 0beH,  6eH, 0ffH, 0e7H, 0c7H, 0ffH
        DB       5fH,  94H,  6fH, 0e6H, 0ffH, 0eeH, 0fdH, 0b6H ; offset = 26c0H 
        DB       5eH, 0bbH, 0deH, 0ebH,  7cH,  7fH,  7aH, 0ddH
        DB      0efH, 0ffH, 0fdH,  79H,  97H,  7fH, 0ffH, 0beH ; offset = 26d0H 
        DB      0f9H,  4fH, 0efH,  74H, 0ffH, 0f7H, 0adH,  6fH
        DB      0ecH,  7fH, 0fbH, 0bdH, 0ffH, 0ffH,  5eH, 0fdH ; offset = 26e0H 
        DB       7fH,  7bH, 0feH, 0f7H,  67H,  72H, 0daH,  6dH
        DB      0eeH, 0fdH,  7fH,  8fH, 0fbH,  6eH, 0ffH, 0aeH ; offset = 26f0H 
        DB       7dH, 0fbH,  5fH,  9eH, 0dbH,  7eH, 0ffH, 0dbH
        DB      0feH,  9bH,  93H, 0feH,  77H,  37H, 0eeH, 0eaH ; offset = 2700H 
        DB      0bfH,  7fH,  57H, 0ffH, 0f3H,  8aH,  77H, 0fbH
        DB      0b7H, 0cbH, 0ebH,  69H,  7fH, 0ffH, 0e6H, 0f7H ; offset = 2710H 
        DB      0afH, 0daH, 0cbH, 0cbH, 0c7H, 0f9H, 0e7H, 0ffH
        DB      0fcH,  7fH, 0f6H,  3fH, 0f2H, 0ddH, 0f7H,  6eH ; offset = 2720H 
        DB      0c3H, 0edH, 0baH, 0f1H, 0bfH,  7eH,  76H, 0ffH
        DB      0feH, 0f5H, 0ffH,  9fH, 0ddH, 0fbH, 0efH,  37H ; offset = 2730H 
        DB       77H, 0ffH,  6dH, 0ddH,  7fH, 0fbH,  7eH,  6fH
        DB      0b4H, 0faH, 0dfH, 0ffH, 0eeH, 0ffH, 0ffH,  5fH ; offset = 2740H 
        DB      0f3H, 0efH, 0fdH,  7eH,  8eH, 0fdH,  92H, 0ddH
        DB      0ebH, 0bbH,  9eH, 0ffH,  9aH,  5eH, 0efH, 0ebH ; offset = 2750H 
        DB       97H, 0ffH, 0feH, 0dfH,  7fH, 0ceH, 0cfH, 0bfH
        DB      0d4H, 0bfH,  7fH, 0fdH,  1fH, 0bfH, 0ffH, 0fdH ; offset = 2760H 
        DB      0fdH, 0e6H, 0feH, 0f7H, 0f7H, 0efH, 0ebH, 0ffH
        DB      0bfH,  6eH, 0ffH,  7fH,  7fH, 0f7H, 0ffH, 0f6H ; offset = 2770H 
        DB      0bfH, 0fdH, 0fbH, 0ebH,  9dH, 0a7H, 0b1H, 0fbH
        DB      0eeH,  7bH, 0b7H, 0c7H, 0beH, 0dfH,  7fH, 0fbH ; offset = 2780H 
        DB      0ffH, 0f7H, 0fbH, 0dfH, 0ffH,  5eH,  79H,  5aH
        DB      0ffH, 0f7H,  6eH,  7cH,  3dH,  93H,  7fH,  5fH ; offset = 2790H 
        DB      0fdH, 0eeH, 0bfH,  87H, 0bfH, 0fbH, 0ffH,  7eH
        DB      0fdH, 0ffH, 0fbH, 0ffH,  1eH, 0ffH, 0fbH,  9bH ; offset = 27a0H 
        DB      0b6H, 0baH, 0afH, 0afH, 0f7H, 0ffH, 0deH, 0a7H
        DB      0fdH, 0ffH,  5fH, 0beH, 0beH,  7fH, 0f7H, 0efH ; offset = 27b0H 
        DB       6fH,  6eH, 0e7H, 0feH, 0a6H,  76H, 0f3H, 0feH
        DB       97H, 0fcH,  5fH, 0e3H, 0efH, 0e7H,  3bH, 0fbH ; offset = 27c0H 
        DB      0ffH,  7dH, 0ffH, 0dfH, 0feH, 0ffH, 0adH, 0f6H
        DB       9dH,  79H, 0d3H, 0ffH, 0bfH,  65H, 0ffH,  7fH ; offset = 27d0H 
        DB      0fbH, 0feH, 0f5H, 0ffH, 0ffH,  9eH, 0d6H, 0f7H
        DB      0fbH, 0bfH, 0ffH, 0f7H, 0ffH,  67H, 0deH, 0adH ; offset = 27e0H 
        DB      0ffH, 0e3H, 0afH, 0fcH, 0ffH, 0fdH, 0afH, 0ecH
        DB      0efH, 0efH, 0f7H, 0ffH, 0e7H, 0edH, 0f6H, 0f7H ; offset = 27f0H 
        DB      0dfH, 0bfH,  9bH,  7dH, 0ffH, 0f3H,  8fH, 0f3H
        DB      0ddH, 0fbH, 0dbH, 0efH,  72H, 0b7H, 0ffH, 0acH ; offset = 2800H 
        DB      0dfH, 0fbH, 0ffH, 0efH, 0efH, 0f7H,  6fH, 0e6H
        DB      0ffH,  3eH,  7aH, 0b7H, 0ffH, 0ffH, 0bbH, 0bfH ; offset = 2810H 
        DB      0beH, 0a9H, 0f9H, 0fbH,  5dH, 0f9H, 0ffH,  37H
        DB       5bH,  76H, 0daH, 0a3H, 0c9H, 0f7H, 0e9H,  7cH ; offset = 2820H 
        DB      0ffH, 0f7H, 0edH, 0deH, 0efH,  66H, 0beH, 0bdH
        DB      0efH,  7dH,  16H, 0afH, 0bdH,  7fH, 0feH,  1fH ; offset = 2830H 
        DB       6fH, 0feH,  51H, 0fdH, 0ffH, 0b7H, 0f3H, 0feH
        DB       2fH, 0adH, 0dfH, 0dfH, 0ffH, 0fbH, 0b8H, 0ffH ; offset = 2840H 
        DB       5fH, 0fdH, 0abH, 0fbH, 0fdH,  1bH,  7fH,  9eH
        DB       77H, 0ffH, 0ffH, 0f7H, 0fbH, 0daH,  37H,  67H ; offset = 2850H 
        DB      0deH, 0ffH, 0efH, 0b7H, 0fbH, 0f5H, 0bbH, 0ffH
        DB      0ffH, 0dfH,  66H, 0f4H, 0ffH, 0efH, 0f5H,  6fH ; offset = 2860H 
        DB      0dfH, 0e7H, 0c7H, 0baH, 0d7H, 0fdH, 0ffH, 0bfH
        DB      0dfH, 0f3H, 0dfH, 0bbH,  7eH, 0feH, 0b5H, 0f9H ; offset = 2870H 
        DB      0efH, 0ffH, 0feH, 0feH, 0c3H, 0bdH, 0efH, 0f6H
        DB      0efH, 0eeH, 0ffH, 0bfH, 0bbH, 0ddH, 0fbH, 0fdH ; offset = 2880H 
        DB      0cfH,  76H, 0dfH,  63H, 0eeH, 0bfH, 0f7H, 0f3H
        DB       9fH, 0adH,  7fH,  79H, 0bfH, 0bdH, 0f5H, 0f5H ; offset = 2890H 
        DB      0fdH,  7fH, 0ffH, 0b3H, 0dbH, 0ffH, 0feH, 0dfH
        DB       99H, 0f7H, 0fbH, 0ffH, 0cfH, 0dfH, 0beH,  9fH ; offset = 28a0H 
        DB      0f3H, 0feH, 0afH,  6dH,  6fH,  67H,  7bH, 0bdH
        DB      0f5H, 0b7H, 0feH,  5fH, 0dbH, 0e6H, 0fbH,  8bH ; offset = 28b0H 
        DB      0feH,  59H, 0f6H, 0edH, 0f7H, 0b7H, 0ffH, 0efH
        DB       37H, 0ffH, 0efH, 0bdH, 0fdH, 0bfH, 0f7H, 0edH ; offset = 28c0H 
        DB      0faH, 0afH,  79H, 0f7H,  25H,  79H,  78H,  7fH
        DB      0bbH,  7fH, 0ddH, 0f7H,  7fH, 0ffH, 0f7H,  7eH ; offset = 28d0H 
        DB      0ffH, 0fbH,  9dH, 0ffH,  3aH, 0ffH,  67H,  76H
        DB      0bfH, 0fdH, 0fdH, 0dfH, 0fbH, 0fcH,  67H, 0f7H ; offset = 28e0H 
        DB      0daH, 0eeH, 0d9H,  1eH, 0dfH, 0bfH, 0d7H,  9fH
        DB      0a6H, 0bfH,  6fH,  9bH, 0fbH,  7eH, 0ffH, 0ffH ; offset = 28f0H 
        DB       2fH,  6eH,  67H, 0fbH, 0fcH, 0b6H, 0f7H, 0dcH
        DB      0adH, 0ffH, 0bbH, 0ffH, 0bdH, 0ffH, 0d9H, 0ffH ; offset = 2900H 
        DB      0c6H, 0bbH,  7fH, 0bfH, 0beH, 0f7H,  8eH, 0f7H
        DB      0fdH, 0bfH, 0ffH, 0bfH, 0fbH, 0fbH, 0fbH,  2fH ; offset = 2910H 
        DB       7eH,  6fH, 0f7H, 0fbH, 0acH, 0f9H, 0feH, 0ddH
        DB      0f3H, 0efH, 0dfH, 0ffH,  6fH, 0ffH, 0dbH, 0efH ; offset = 2920H 
        DB      0f7H,  6fH,  7fH, 0bdH, 0e7H, 0b9H,  7bH,  0dH
        DB      0f7H,  6bH,  76H, 0ffH, 0f7H, 0f6H, 0ffH, 0fbH ; offset = 2930H 
        DB       7cH, 0ddH, 0ffH, 0afH, 0ffH, 0afH, 0ffH, 0efH
        DB       7fH, 0fbH, 0fcH,  3eH, 0faH, 0ffH,  9bH, 0fcH ; offset = 2940H 
        DB      0f3H, 0f4H, 0fbH, 0e9H,  9dH, 0feH, 0ceH, 0a7H
        DB      0fdH, 0ffH, 0ffH,  77H, 0faH, 0edH, 0ffH,  7fH ; offset = 2950H 
        DB      0ffH,  7bH, 0fbH,  66H,  77H, 0dbH, 0f9H, 0feH
        DB      0eeH, 0beH, 0dfH, 0ffH, 0bfH, 0f3H, 0d6H, 0feH ; offset = 2960H 
        DB      0ffH, 0bfH, 0efH, 0ffH, 0bfH, 0c3H, 0efH, 0aeH
        DB      0d9H, 0bbH,  9fH, 0e7H, 0bfH, 0b7H, 0ffH, 0bbH ; offset = 2970H 
        DB      0ddH,  67H, 0f7H,  5fH,  5dH, 0f7H, 0dfH, 0feH
        DB       6bH, 0ffH, 0e5H, 0bdH,  6fH, 0fcH,  74H, 0f2H ; offset = 2980H 
        DB      0bfH, 0ddH, 0d9H,  7eH, 0e3H,  6fH, 0bfH, 0ffH
        DB      0ffH, 0e9H, 0feH,  6dH, 0cbH,  7eH, 0feH, 0f8H ; offset = 2990H 
        DB       33H,  1bH, 0dfH, 0ffH,  9eH,  7fH, 0fcH, 0fdH
        DB      0fdH, 0ffH, 0bcH, 0efH, 0fdH,  7eH,  6fH,  7bH ; offset = 29a0H 
        DB      0ffH, 0d6H,  7bH, 0fbH, 0eeH, 0ffH,  86H,  3fH
        DB      0ffH, 0efH, 0edH, 0efH, 0daH, 0feH, 0efH, 0e7H ; offset = 29b0H 
        DB      0fdH, 0ffH,  52H, 0ffH, 0ffH,  7aH, 0ffH, 0d7H
        DB      0feH, 0ffH, 0bfH, 0f9H, 0afH,  8dH, 0f6H,  7fH ; offset = 29c0H 
        DB      0f5H, 0fcH, 0f5H,  7fH, 0f8H,  7dH,  37H, 0c5H
        DB      0efH, 0afH, 0fdH,  9eH, 0afH,  7fH, 0ffH,  6fH ; offset = 29d0H 
        DB      0eeH, 0feH, 0b6H, 0feH,  7fH, 0ffH, 0dfH, 0bdH
        DB      0ffH, 0e7H, 0ffH, 0f7H, 0f8H, 0efH, 0edH,  6eH ; offset = 29e0H 
        DB      0dfH,  7fH, 0fdH, 0dfH,  9bH, 0dfH, 0feH, 0f7H
        DB      0d9H,  6dH,  75H, 0bfH, 0efH, 0bfH, 0f9H, 0ffH ; offset = 29f0H 
        DB      0fdH, 0efH,  3fH, 0cdH, 0d2H, 0dbH, 0f7H, 0f6H
        DB      0f7H,  66H, 0c5H,  7fH,  6fH, 0b5H, 0ffH, 0ffH ; offset = 2a00H 
        DB       57H,  5fH, 0dbH, 0f2H, 0d7H, 0f3H, 0feH, 0f6H
        DB      0ffH, 0efH, 0f4H,  7dH, 0dbH, 0bfH, 0f1H, 0ffH ; offset = 2a10H 
        DB       7fH, 0fbH, 0f7H, 0f3H, 0ebH,  49H, 0f3H,  5fH
        DB      0bfH, 0ffH, 0afH, 0fbH, 0fdH, 0bfH,  3dH,  77H ; offset = 2a20H 
        DB      0ffH, 0fdH,  6fH, 0fcH, 0f7H, 0ebH, 0fbH,  7bH
        DB      0dbH, 0faH, 0f7H, 0ffH, 0ffH, 0e3H, 0ceH,  7dH ; offset = 2a30H 
        DB      0ffH, 0ffH, 0ffH, 0fcH, 0f3H,  5dH,  7fH,  99H
        DB      0efH, 0f7H, 0fdH,  7cH,  7fH, 0fcH, 0fdH, 0efH ; offset = 2a40H 
        DB      0fdH, 0deH, 0ffH, 0dfH, 0f5H, 0ebH,  7fH,  7fH
        DB      0ffH,  65H, 0b7H,  7bH, 0e6H, 0efH, 0ffH,  7eH ; offset = 2a50H 
        DB      0efH, 0edH,  7eH, 0c7H, 0dbH, 0ffH, 0efH, 0deH
        DB       7dH, 0beH, 0fdH, 0bfH,  7eH, 0bfH, 0fdH, 0ffH ; offset = 2a60H 
        DB      0bfH,  59H, 0efH,  7fH,  7fH, 0bfH, 0ddH, 0f7H
        DB       77H, 0b6H, 0ffH, 0f7H, 0d7H, 0fbH, 0dbH, 0dbH ; offset = 2a70H 
        DB      0faH, 0dfH,  5fH, 0f4H, 0bfH,  6fH, 0feH, 0feH
        DB      0fbH, 0bfH, 0ffH, 0ffH,  3eH, 0ffH,  6fH, 0d2H ; offset = 2a80H 
        DB      0eeH, 0fbH, 0ffH, 0d7H, 0fcH, 0edH, 0fbH, 0ffH
        DB      0fbH,  7fH,  99H, 0f7H, 0f3H, 0efH, 0ffH, 0cfH ; offset = 2a90H 
        DB      0bfH,  7dH, 0ffH,  6fH,  3eH,  7eH, 0fdH, 0f1H
        DB      0ffH, 0cbH, 0faH,  7aH, 0ceH, 0ffH, 0ffH, 0e6H ; offset = 2aa0H 
        DB       17H, 0ebH,  1fH,  3aH, 0ebH, 0f4H,  7dH,  6fH
        DB      0ffH,  25H,  7bH,  2bH, 0dfH, 0bfH, 0b7H, 0ffH ; offset = 2ab0H 
        DB      0ffH, 0efH,  79H, 0bfH, 0d9H,  7eH, 0fdH, 0fdH
        DB      0c5H, 0fbH,  4fH, 0ffH,  5eH,  37H, 0a9H,  3fH ; offset = 2ac0H 
        DB       76H, 0ffH,  7bH, 0f7H, 0efH,  1fH,  6fH,  2bH
        DB       6fH, 0deH, 0ffH, 0ffH,  7fH, 0bfH, 0ffH, 0fbH ; offset = 2ad0H 
        DB      0bcH, 0a7H, 0ffH, 0feH, 0ebH, 0ffH, 0ffH,  72H
        DB      0ffH,  7fH, 0ffH, 0efH, 0b3H,  9bH,  7fH, 0fdH ; offset = 2ae0H 
        DB      0ffH, 0dbH, 0e7H, 0e7H, 0bfH, 0efH,  5fH, 0ffH
        DB      0efH, 0ffH, 0f7H, 0afH, 0f7H, 0bfH, 0feH,  7eH ; offset = 2af0H 
        DB      0dbH,  5fH, 0e6H, 0d9H,  7fH, 0bfH, 0ffH,  5fH
        DB      0bcH, 0fdH, 0ffH, 0faH, 0eeH,  7fH, 0ffH, 0ffH ; offset = 2b00H 
        DB      0ffH, 0feH, 0feH, 0ffH, 0fdH, 0f7H,  89H, 0f9H
        DB      0efH, 0fdH, 0ffH, 0feH, 0efH,  57H, 0c7H,  67H ; offset = 2b10H 
        DB      0fcH,  7fH, 0feH, 0d6H, 0feH, 0dfH, 0efH, 0bfH
        DB      0efH, 0f7H, 0ffH,  6bH, 0feH,  9fH, 0ffH, 0feH ; offset = 2b20H 
        DB      0dcH, 0f3H,  7fH, 0fbH, 0fdH, 0d3H, 0efH, 0efH
        DB      0feH, 0f9H,  9bH, 0ffH, 0eeH,  7fH, 0ffH, 0efH ; offset = 2b30H 
        DB       9bH, 0dfH,  6dH,  3fH, 0ffH,  2fH, 0fdH,  73H
        DB      0ffH, 0fbH,  5eH, 0ffH,  3eH, 0faH, 0ffH,  9bH ; offset = 2b40H 
        DB       6eH, 0ffH, 0e4H, 0dfH, 0ffH, 0e6H, 0feH, 0ffH
        DB      0feH, 0ffH, 0feH, 0dfH,  77H, 0b4H, 0dfH, 0f7H ; offset = 2b50H 
        DB      0f8H,  2fH,  53H, 0efH, 0efH, 0efH, 0ffH, 0bfH
        DB      0d7H, 0bfH,  79H, 0ffH, 0ffH, 0bfH,  7dH, 0f3H ; offset = 2b60H 
        DB      0f7H, 0edH,  7eH, 0dbH, 0f7H, 0f7H, 0bfH, 0bfH
        DB      0fbH, 0b7H, 0dfH, 0aeH, 0f5H,  65H,  67H, 0faH ; offset = 2b70H 
        DB      0bbH, 0e3H, 0bdH, 0fcH, 0beH, 0ffH, 0ebH, 0f9H
        DB      0efH, 0fdH, 0efH, 0b5H, 0e6H, 0efH, 0bfH, 0fdH ; offset = 2b80H 
        DB      0b5H, 0a7H, 0dfH,  9bH,  9fH, 0feH, 0ffH, 0f4H
        DB      0efH, 0efH, 0fbH, 0ffH, 0ffH, 0fbH, 0efH, 0bfH ; offset = 2b90H 
        DB      0ffH, 0beH, 0eeH, 0ddH, 0f7H,  55H, 0feH,  7dH
        DB      0c6H, 0f5H, 0f7H, 0ebH, 0bfH, 0cdH, 0ebH, 0fdH ; offset = 2ba0H 
        DB      0f7H, 0efH,  7fH, 0ffH, 0afH, 0f3H, 0f7H, 0fbH
        DB      0f7H, 0feH,  1bH, 0ffH, 0b3H, 0f9H,  1eH, 0e5H ; offset = 2bb0H 
        DB      0daH, 0ffH, 0fdH,  6fH, 0d7H, 0d7H, 0f5H, 0faH
        DB       7fH, 0e7H, 0f3H, 0ffH, 0fdH,  7fH, 0ffH, 0ffH ; offset = 2bc0H 
        DB       9fH,  6dH, 0b6H, 0dfH, 0f7H, 0edH, 0aeH,  2bH
        DB      0edH, 0efH,  7fH,  5eH,  7dH,  7fH,  76H,  7dH ; offset = 2bd0H 
        DB      0ffH,  7fH, 0f7H, 0afH, 0d0H, 0f6H,  9aH, 0dcH
        DB      0efH, 0bdH, 0ffH,  69H, 0dcH,  5bH,  6fH, 0adH ; offset = 2be0H 
        DB      0ffH, 0f2H, 0ffH, 0dfH, 0e9H, 0efH,  7dH, 0f8H
        DB      0b7H,  5eH,  5fH,  46H, 0ffH, 0bfH,  37H, 0ffH ; offset = 2bf0H 
        DB      0dcH, 0a7H, 0dfH, 0bdH, 0deH,  7fH,  8aH, 0bfH
        DB      0ffH, 0b7H, 0feH, 0ffH, 0dbH, 0ffH, 0fdH, 0bbH ; offset = 2c00H 
        DB       19H, 0ffH, 0feH, 0fdH,  76H, 0ffH, 0ffH, 0ffH
        DB      0eeH,  77H, 0bfH, 0feH, 0e4H, 0f7H, 0ffH, 0bdH ; offset = 2c10H 
        DB      0efH, 0bfH, 0bfH, 0ffH,  6dH,  5cH,  7fH, 0feH
        DB      0d7H, 0abH, 0ffH,  9bH,  8bH, 0d2H, 0dfH, 0fbH ; offset = 2c20H 
        DB      0bfH, 0fdH, 0acH, 0afH, 0ffH, 0d7H, 0f5H, 0beH
        DB       79H,  19H, 0b1H,  9eH, 0ffH, 0bfH, 0dfH, 0f5H ; offset = 2c30H 
        DB      0f6H, 0a5H,  7fH, 0baH, 0fbH, 0fdH, 0ffH, 0fdH
        DB       7fH, 0fbH, 0feH,  4fH,  6fH,  7eH, 0e6H, 0dfH ; offset = 2c40H 
        DB      0b7H, 0dfH, 0cbH, 0dfH, 0cfH, 0ffH, 0bfH, 0fbH
        DB      0efH, 0b5H, 0faH, 0fbH, 0ffH,  5dH, 0ffH,  22H ; offset = 2c50H 
        DB       4eH, 0feH, 0b7H, 0d9H, 0bfH, 0fbH, 0ffH,  7eH
        DB      0fdH,  7fH, 0c6H, 0aeH,  53H, 0beH, 0ffH, 0faH ; offset = 2c60H 
        DB       7fH, 0d7H, 0fbH, 0fbH, 0f9H, 0f5H, 0bdH,  6fH
        DB      0e2H, 0efH,  67H, 0dbH, 0ffH,  77H, 0ffH, 0ffH ; offset = 2c70H 
        DB      0ffH, 0ffH, 0feH, 0f7H, 0feH, 0ebH,  74H,  9fH
        DB       7dH, 0bfH,  7dH, 0ffH,  1bH,  75H, 0bfH, 0f6H ; offset = 2c80H 
        DB       3fH, 0ffH, 0faH, 0dfH, 0f4H,  5fH, 0fdH, 0b3H
        DB       3dH, 0efH, 0feH, 0f7H, 0ffH, 0f8H, 0ffH, 0deH ; offset = 2c90H 
        DB       6fH, 0e6H, 0feH, 0fdH, 0fdH, 0ffH, 0bdH, 0bbH
        DB      0fbH, 0f7H, 0bdH, 0feH, 0fbH, 0dfH, 0bfH, 0fbH ; offset = 2ca0H 
        DB      0ccH, 0ebH, 0bfH,  3eH, 0edH, 0bfH, 0d9H, 0fdH
        DB      0fbH,  47H,  4eH, 0ffH, 0f7H, 0ffH, 0fdH, 0edH ; offset = 2cb0H 
        DB      0ffH, 0bbH, 0dfH, 0f9H, 0efH,  77H,  7bH, 0ffH
        DB      0ffH,  9bH,  6eH,  7eH, 0ffH,  5fH,  79H, 0ffH ; offset = 2cc0H 
        DB      0efH, 0ffH, 0edH,  6dH, 0f7H, 0f3H, 0cfH, 0ceH
        DB      0beH, 0efH, 0f7H, 0feH,  13H, 0bcH, 0cfH,  9bH ; offset = 2cd0H 
        DB      0a3H, 0f7H, 0eeH, 0fcH,  77H, 0eeH, 0eeH,  73H
        DB      0e6H,  7fH,  7fH, 0fcH,  77H, 0ffH, 0faH, 0ffH ; offset = 2ce0H 
        DB      0beH, 0ffH,  8fH,  25H,  46H, 0fbH, 0bfH, 0fdH
        DB      0bfH,  7bH, 0ffH, 0f9H, 0eeH,  6fH, 0fbH, 0ffH ; offset = 2cf0H 
        DB      0afH,  9bH, 0abH, 0ffH, 0dfH, 0fdH, 0ebH, 0ffH
        DB      0bfH, 0e9H, 0bfH, 0efH, 0feH,  3eH, 0cdH, 0cdH ; offset = 2d00H 
        DB      0faH, 0faH, 0efH, 0e7H, 0feH, 0dbH,  7fH,  42H
        DB      0dfH, 0bfH, 0bdH, 0bdH, 0ffH,  6dH, 0ecH, 0fdH ; offset = 2d10H 
        DB      0eeH, 0fdH,  5fH, 0bfH, 0ddH, 0bfH, 0b7H,  97H
        DB      0bfH, 0fdH,  53H, 0ffH, 0f7H, 0ffH, 0afH, 0f5H ; offset = 2d20H 
        DB      0fdH, 0fdH,  9bH, 0faH, 0efH, 0ffH,  9fH, 0fbH
        DB      0ceH, 0feH, 0feH,  7bH, 0ffH, 0e5H, 0d7H,  7dH ; offset = 2d30H 
        DB      0b9H, 0bbH, 0fdH,  77H, 0eeH, 0bbH, 0efH, 0a6H
        DB       7dH, 0e7H, 0b3H, 0efH,  9fH, 0dfH, 0f3H, 0fdH ; offset = 2d40H 
        DB      0fdH, 0fbH,  7fH, 0efH, 0ffH, 0f6H, 0efH, 0ffH
        DB      0ffH,  7fH, 0c9H, 0b7H, 0e9H, 0f5H, 0f6H, 0deH ; offset = 2d50H 
        DB      0fbH, 0fbH,  39H, 0ebH, 0a5H,  5fH,  7fH, 0beH
        DB      0ffH, 0deH, 0adH, 0ffH, 0f7H, 0efH, 0feH, 0ffH ; offset = 2d60H 
        DB       66H, 0fcH, 0b9H, 0fbH,  9fH, 0ffH, 0fbH, 0feH
        DB      0b7H, 0efH, 0deH,  7fH, 0cfH, 0ffH, 0ffH,  5fH ; offset = 2d70H 
        DB      0bfH, 0fcH, 0deH, 0ffH, 0ffH,  9bH, 0dfH, 0f3H
        DB       6fH,  8dH, 0faH, 0efH, 0feH,  2bH, 0ffH, 0ffH ; offset = 2d80H 
        DB      0e9H, 0fbH,  7fH,  37H, 0fdH, 0dfH, 0fdH, 0bcH
        DB       8fH, 0e3H, 0e6H,  7eH, 0efH,  77H, 0fbH,  5dH ; offset = 2d90H 
        DB      0beH,  3eH, 0ffH,  6fH, 0bbH,  5aH, 0f6H, 0ffH
        DB      0ffH, 0b8H, 0dbH,  3dH, 0ffH, 0fdH, 0bbH, 0d9H ; offset = 2da0H 
        DB      0eaH,  7fH, 0b6H, 0ffH, 0fdH,  7eH, 0f7H, 0abH
        DB      0bdH, 0fdH, 0dfH, 0b7H, 0efH, 0deH,  7fH,  2fH ; offset = 2db0H 
        DB       9bH, 0a6H, 0ffH,  6fH, 0a8H, 0f9H, 0efH,  95H
        DB      0ceH,  9fH, 0feH, 0ffH, 0bfH,  7fH, 0b7H, 0e6H ; offset = 2dc0H 
        DB       66H, 0ffH, 0ffH, 0f7H,  0eH,  3fH, 0a9H, 0ceH
        DB       19H, 0faH, 0b5H, 0ffH, 0bfH,  47H, 0ffH, 0ffH ; offset = 2dd0H 
        DB      0beH,  7dH,  3bH, 0ffH,  7fH, 0efH,  57H,  4fH
        DB      0ffH,  7fH,  9fH, 0f7H,  3bH, 0c6H,  76H, 0b7H ; offset = 2de0H 
        DB      0efH, 0bdH, 0ffH, 0beH, 0dbH, 0efH, 0ffH, 0feH
        DB      0e9H,  7fH, 0feH, 0ffH, 0b5H, 0feH, 0dfH,  7fH ; offset = 2df0H 
        DB       7fH, 0a7H, 0b9H, 0ffH, 0ffH, 0b7H, 0ddH, 0f3H
        DB       7bH, 0feH,  9fH, 0b7H,  6fH, 0bfH, 0bbH, 0fdH ; offset = 2e00H 
        DB       4fH, 0ffH, 0f7H,  7fH,  5fH, 0eeH,  6aH, 0f6H
        DB       7bH, 0d6H, 0ffH, 0beH, 0fbH, 0feH, 0ffH,  4dH ; offset = 2e10H 
        DB      0bfH,  2fH, 0dfH, 0f3H, 0feH, 0ddH, 0ffH, 0eeH
        DB       9eH, 0afH, 0bfH,  19H,  7fH, 0f6H,  5fH,  3fH ; offset = 2e20H 
        DB      0efH, 0ffH,  93H, 0ffH, 0efH, 0ffH, 0ffH, 0ffH
        DB       76H, 0deH, 0efH, 0aeH, 0efH, 0ffH,  7fH, 0ffH ; offset = 2e30H 
        DB      0e6H, 0ffH, 0ebH, 0fdH, 0f7H, 0dfH, 0fdH, 0f7H
        DB       7bH, 0bbH, 0fcH, 0ffH,  6bH,  1eH, 0f9H,  77H ; offset = 2e40H 
        DB      0e6H, 0a8H, 0feH,  97H, 0b7H,  79H, 0dbH, 0ffH
        DB       7eH, 0f7H,  7eH,  7fH,  79H, 0b7H, 0bcH,  7bH ; offset = 2e50H 
        DB       86H,  3fH,  7fH, 0ffH, 0fbH, 0ffH, 0fcH, 0bfH
        DB      0d9H,  65H, 0feH
; ======================================================================== 
;                   End  of  decdemo5.asm file       Chksum : 532bH         
; ======================================================================== 
