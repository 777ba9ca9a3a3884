; ======================================================================== 
;  execution file : QUENDAR.EXE  (transfer *.rbt to *.asm)  version : 2.0  
;  made by QUENDAR, the rawbits converter of the TALVEN/QUENDAR project 
;  input  file :  decdemo5.rbt 
;  output file :  decdemo5.asm 
;  date/time   :  Tue Dec 22 01:03:21 2026
; ======================================================================== 
        DB       00H,  2eH,  64H                               ;Hex code number 
        DB      0ffH,  04H, 0e8H,  4cH, 0f0H, 0f6H, 0feH, 0fbH ; offset = 0H 
        DB       5dH, 0ebH, 0dfH,  5fH, 0feH, 0feH, 0f4H, 0fbH
        DB      0ffH, 0ffH, 0f7H, 0fbH, 0ffH, 0afH,  7fH, 0ceH ; offset = 10H 
        DB      0ffH,  7fH, 0f3H, 0afH, 0cfH, 0ffH, 0fbH, 0fbH
        DB      0eeH, 0ffH, 0f3H, 0e9H, 0ecH, 0ffH, 0e7H,  7fH ; offset = 20H 
        DB      0ffH,  97H, 0efH, 0fbH, 0feH, 0c7H, 0fcH,  9bH
        DB      0feH, 0ffH, 0ffH, 0fbH,  7dH, 0ffH, 0f3H, 0abH ; offset = 30H 
        DB      0f1H, 0ffH, 0bfH, 0deH, 0fdH,  7bH, 0bfH, 0ffH
        DB      0deH, 0fbH,  3dH,  9eH, 0caH, 0bcH,  5fH, 0afH ; offset = 40H 
        DB       77H, 0ffH,  3fH, 0ffH, 0caH, 0fbH, 0d6H, 0f7H
        DB      0feH, 0dfH, 0fbH, 0eeH,  7fH, 0f7H, 0ffH, 0d7H ; offset = 50H 
        DB       7fH,  1fH, 0e6H, 0eeH, 0efH, 0f7H, 0ffH, 0feH
        DB      0feH,  6fH, 0eeH, 0afH, 0fdH, 0f4H, 0efH, 0bdH ; offset = 60H 
        DB       7fH, 0bdH, 0d5H, 0bfH,  7fH, 0ffH, 0f2H,  33H
        DB      0ffH, 0fbH, 0faH,  76H, 0e1H, 0efH, 0f7H, 0efH ; offset = 70H 
        DB      0baH, 0d5H, 0ffH, 0f8H, 0bfH, 0ffH, 0eeH, 0fdH
        DB      0bfH, 0afH, 0ebH, 0ffH, 0bdH, 0f9H, 0feH, 0f7H ; offset = 80H 
        DB      0afH, 0ffH, 0feH, 0efH, 0fbH, 0fbH, 0f6H, 0feH
        DB      0fdH,  4fH,  7fH, 0feH, 0d5H, 0edH, 0bcH,  7dH ; offset = 90H 
        DB      0feH, 0fdH,  4dH, 0cfH,  9fH, 0efH, 0abH, 0f6H
        DB      0deH, 0ffH,  5cH, 0dfH, 0faH,  2fH, 0daH, 0fdH ; offset = a0H 
        DB       4fH, 0ffH, 0fbH,  7fH, 0ffH, 0ddH, 0efH,  6fH
        DB      0f6H, 0ffH, 0efH,  6dH, 0ffH, 0deH, 0cfH, 0feH ; offset = b0H 
        DB      0ddH,  2bH, 0bdH, 0b3H, 0dfH, 0fdH,  6aH, 0ffH
        DB       5eH, 0faH, 0efH, 0faH,  6fH, 0e3H, 0ffH, 0bfH ; offset = c0H 
        DB      0f7H, 0afH, 0edH, 0aeH, 0c3H, 0b6H, 0f3H,  4aH
        DB      0f7H, 0fcH,  8dH, 0baH, 0ffH,  6fH, 0ffH, 0ffH ; offset = d0H 
        DB      0fbH, 0dfH,  99H,  2eH,  7dH, 0fdH, 0fcH, 0d7H
        DB       7fH, 0fbH,  7fH, 0feH,  7eH,  77H, 0f7H, 0bfH ; offset = e0H 
        DB      0fbH, 0bbH, 0d7H, 0f9H, 0abH,  37H, 0faH, 0c1H
        DB      0ecH, 0f3H, 0ffH, 0dfH, 0b7H, 0ffH, 0ebH, 0cbH ; offset = f0H 
        DB      0f7H, 0fbH, 0eeH, 0f7H, 0ffH,  7fH, 0f7H,  5bH
        DB       16H, 0ffH,  7fH, 0feH, 0d2H, 0e6H, 0ffH, 0fdH ; offset = 100H 
        DB       7fH, 0feH, 0feH, 0ffH, 0ffH, 0ffH, 0dfH, 0deH
        DB      0bbH, 0fbH, 0b3H, 0f7H, 0feH,  5fH,  6bH, 0d7H ; offset = 110H 
        DB       7fH, 0bdH,  37H, 0ffH, 0feH, 0f7H, 0adH, 0ffH
        DB      0cfH, 0beH, 0ffH, 0dbH,  57H, 0b6H, 0dfH, 0bfH ; offset = 120H 
        DB      0f5H, 0dfH,  0fH, 0d3H, 0dfH, 0d7H, 0ffH, 0bfH
        DB      0f9H,  2fH, 0ffH, 0beH, 0fdH, 0efH,  5cH, 0ffH ; offset = 130H 
        DB      0bfH, 0ceH, 0bfH, 0edH, 0bfH,  6fH, 0e3H,  79H
        DB       7fH, 0daH,  7dH,  5fH,  3fH, 0cdH, 0bfH, 0bfH ; offset = 140H 
        DB       53H,  1fH,  7cH, 0ffH, 0e5H, 0fdH, 0bfH, 0feH
        DB      0f3H, 0ffH, 0dfH, 0ffH, 0d7H, 0fbH, 0fdH, 0a6H ; offset = 150H 
        DB       7fH, 0bfH,  66H, 0eaH, 0f5H, 0feH,  7fH, 0fdH
        DB      0deH, 0b7H, 0cfH, 0b3H, 0edH, 0dfH, 0bfH, 0f9H ; offset = 160H 
        DB      0fdH,  7bH, 0f7H,  3bH, 0efH, 0ffH, 0ebH,  7cH
        DB       73H, 0f7H, 0f7H, 0dfH, 0dfH, 0feH, 0f7H,  6cH ; offset = 170H 
        DB      0fbH, 0fbH,  7fH, 0ffH, 0bfH, 0f5H,  6fH, 0deH
        DB       2fH,  77H,  2fH, 0cfH,  8fH,  9bH, 0ffH, 0ddH ; offset = 180H 
        DB      0e1H, 0ffH, 0bdH, 0a7H,  7fH, 0efH,  3fH, 0efH
        DB       7eH, 0dfH, 0ccH, 0eeH, 0ffH,  7dH, 0e7H,  4dH ; offset = 190H 
        DB      0feH, 0ddH, 0dbH, 0ecH,  7fH, 0bfH, 0feH, 0b7H
        DB      0f5H,  7eH, 0ffH, 0ffH, 0feH, 0ffH, 0b7H, 0ddH ; offset = 1a0H 
        DB       6bH, 0beH, 0bfH,  75H, 0fdH, 0ffH, 0dbH,  7eH
        DB       26H, 0efH, 0faH, 0ffH, 0ffH, 0ffH, 0bdH, 0fbH ; offset = 1b0H 
        DB       37H,  8fH, 0ffH,  7fH,  7fH,  9eH,  5fH, 0f7H
        DB       4fH, 0fdH, 0ffH,  31H, 0fdH,  37H, 0eeH, 0bcH ; offset = 1c0H 
        DB       6fH, 0eeH,  7fH, 0eeH, 0fcH, 0efH, 0afH, 0ffH
        DB      0ddH, 0bbH, 0f9H, 0fbH, 0efH,  79H, 0baH, 0b3H ; offset = 1d0H 
        DB      0beH, 0bfH, 0b3H, 0f9H, 0e7H, 0ffH,  7bH, 0ffH
        DB       77H, 0ffH, 0eeH,  9fH,  5fH,  6fH, 0efH, 0fcH ; offset = 1e0H 
        DB      0fbH, 0dfH, 0f7H, 0ffH, 0dbH, 0f6H,  47H, 0efH
        DB      0cdH, 0d7H, 0fbH, 0eeH, 0faH, 0dfH,  3aH, 0ffH ; offset = 1f0H 
        DB      0fbH, 0fdH, 0ffH, 0f7H,  7fH,  2eH, 0f7H, 0dbH
        DB      0fbH, 0bfH, 0efH, 0feH,  68H,  6fH, 0feH, 0fdH ; offset = 200H 
        DB      0bfH, 0edH, 0efH, 0ebH,  3fH, 0efH, 0fdH,  7fH
        DB      0e9H,  0fH,  5fH, 0efH, 0fbH, 0ebH, 0ddH, 0a7H ; offset = 210H 
        DB       76H,  5fH,  7fH, 0f3H, 0fbH, 0efH, 0fcH, 0ffH
        DB      0ffH, 0b7H, 0ffH, 0d1H,  5fH, 0d7H, 0edH, 0bfH ; offset = 220H 
        DB       1bH, 0feH,  9cH, 0bbH, 0acH, 0cdH, 0ffH, 0feH
        DB       9aH,  7aH,  6eH, 0dfH,  5fH, 0edH, 0aeH, 0f6H ; offset = 230H 
        DB       3bH, 0f7H,  6fH, 0f9H, 0ffH, 0f7H,  7fH, 0e7H
        DB       1fH, 0ffH, 0aeH, 0ffH, 0afH, 0dfH,  7cH,  3eH ; offset = 240H 
        DB       6fH, 0fcH, 0a7H, 0efH, 0eeH, 0ffH, 0fdH, 0ffH
        DB      0bbH, 0ffH, 0b7H, 0ffH, 0dfH, 0deH, 0ffH, 0e3H ; offset = 250H 
        DB      0fbH, 0fbH,  73H, 0c6H,  3fH, 0efH, 0ffH, 0f6H
        DB      0feH, 0ffH, 0f7H,  5eH,  7bH, 0abH, 0d7H, 0ebH ; offset = 260H 
        DB      0deH, 0ffH, 0fcH, 0ffH, 0dfH, 0ffH, 0ffH,  7fH
        DB       37H, 0ffH, 0d5H, 0bbH, 0feH, 0edH, 0edH, 0feH ; offset = 270H 
        DB       73H, 0efH, 0bfH, 0efH, 0f5H, 0dfH, 0e7H, 0bfH
        DB      0d5H, 0f3H, 0ffH, 0ffH, 0dfH, 0bfH,  79H, 0f7H ; offset = 280H 
        DB      0fbH, 0bfH, 0ffH, 0faH, 0ddH,  03H, 0f5H, 0edH
        DB      0fcH, 0f9H, 0ffH, 0ffH, 0ffH, 0beH, 0ffH, 0feH ; offset = 290H 
        DB       67H, 0ebH, 0deH, 0cdH, 0e3H, 0ffH, 0feH, 0ffH
        DB      0ffH,  5eH, 0adH, 0a9H,  6fH,  7bH, 0ffH, 0fbH ; offset = 2a0H 
        DB      0ffH, 0d7H, 0e5H,  5fH, 0cfH,  6bH, 0f6H, 0fdH
        DB       6fH,  3eH, 0b6H, 0f2H, 0fdH, 0fcH, 0bbH, 0feH ; offset = 2b0H 
        DB      0dfH,  7eH, 0fbH, 0adH, 0dfH, 0ffH, 0eeH, 0fbH
        DB      0ccH, 0dbH, 0fdH, 0e3H,  7fH,  7cH,  73H, 0ffH ; offset = 2c0H 
        DB      0bfH, 0cfH, 0ffH, 0b7H, 0efH, 0fdH, 0dfH, 0f3H
        DB      0feH, 0f7H,  7fH, 0efH, 0f9H, 0dbH,  9eH,  77H ; offset = 2d0H 
        DB       79H, 0bbH, 0dfH,  9bH, 0f0H, 0fbH, 0f5H, 0ffH
        DB      0d7H, 0feH, 0eeH, 0ebH, 0ebH, 0feH,  9bH, 0ffH ; offset = 2e0H 
        DB       57H,  7fH, 0ffH, 0bfH,  83H, 0ffH,  4fH, 0dfH
        DB      0d1H, 0fcH, 0fcH,  7fH, 0f7H,  5fH, 0c7H, 0ffH ; offset = 2f0H 
        DB      0ffH, 0ffH, 0efH, 0fbH, 0f7H,  57H, 0ffH, 0f5H
        DB       8fH,  3fH,  7dH, 0f7H,  9fH, 0ffH, 0e6H, 0ffH ; offset = 300H 
        DB      0dfH,  77H, 0ffH, 0dbH, 0feH, 0feH, 0beH,  7eH
        DB      0f7H, 0d7H, 0efH, 0ddH, 0a7H, 0edH, 0faH, 0deH ; offset = 310H 
        DB       6fH, 0ffH, 0f3H,  35H, 0f7H,  7fH, 0ffH, 0dfH
        DB      0ffH, 0feH, 0daH, 0bdH, 0ffH, 0afH, 0fdH, 0feH ; offset = 320H 
        DB      0ffH, 0ffH, 0bbH, 0d9H, 0fdH, 0ffH, 0fbH, 0ffH
        DB      0adH,  79H, 0f5H, 0f7H, 0feH, 0d6H, 0bfH,  7eH ; offset = 330H 
        DB       7fH, 0d9H, 0fdH, 0ffH, 0faH,  5fH, 0ffH, 0b2H
        DB       3bH, 0ffH,  7dH, 0daH, 0fbH,  36H, 0ccH, 0fdH ; offset = 340H 
        DB      0bfH, 0feH, 0ffH, 0faH, 0ffH, 0f1H, 0ffH, 0feH
        DB       3fH,  5fH, 0dfH, 0bbH, 0d5H, 0feH,  79H, 0fbH ; offset = 350H 
        DB      0ffH, 0bdH, 0ffH,  6bH, 0b6H, 0d7H, 0f7H, 0bdH
        DB       1eH, 0fbH, 0fbH, 0afH,  9bH, 0ddH, 0edH,  73H ; offset = 360H 
        DB      0fbH, 0edH,  3fH, 0eeH, 0e5H, 0feH, 0feH, 0dfH
        DB       37H, 0f3H,  7fH, 0e7H, 0f6H, 0bdH,  9dH, 0fdH ; offset = 370H 
        DB      0fbH, 0ffH, 0f7H, 0feH, 0dfH, 0ffH, 0bfH,  5fH
        DB      0e7H, 0deH,  8fH, 0f7H, 0ddH,  95H,  9bH, 0eeH ; offset = 380H 
        DB      0ebH, 0feH, 0b4H,  7bH,  3bH, 0fdH, 0fbH,  0fH
        DB       6fH, 0f7H, 0f7H, 0ffH, 0daH, 0fbH,  7fH, 0fbH ; offset = 390H 
        DB       6fH, 0f9H, 0efH, 0ccH, 0f8H, 0fdH, 0ffH, 0efH
        DB      0ffH, 0bfH, 0d3H, 0c3H, 0efH, 0bfH, 0dbH,  7dH ; offset = 3a0H 
        DB      0fdH, 0ffH, 0fbH,  37H, 0fdH, 0ffH, 0ffH, 0dfH
        DB      0ffH, 0c6H, 0ffH, 0efH, 0a7H,  5fH, 0ffH,  97H ; offset = 3b0H 
        DB      0b7H, 0fcH, 0fdH, 0ffH, 0b7H, 0fdH,  4fH,  35H
        DB      0b7H,  5fH,  8dH,  7fH, 0efH, 0dbH,  35H, 0ffH ; offset = 3c0H 
        DB      0efH, 0feH, 0b5H, 0deH, 0feH, 0ffH, 0dbH,  6fH
        DB      0ffH,  7aH, 0efH,  7fH, 0ffH,  7eH, 0bfH,  5dH ; offset = 3d0H 
        DB      0f7H,  7fH, 0efH, 0afH,  51H, 0dfH, 0feH,  7dH
        DB       9fH, 0fdH,  58H,  9bH, 0ffH,  7dH, 0b4H, 0ebH ; offset = 3e0H 
        DB       0eH, 0feH, 0bdH, 0ebH, 0f1H, 0f6H, 0d7H,  9dH
        DB      0dfH, 0cdH, 0efH, 0dfH,  3dH, 0bfH, 0fdH, 0ffH ; offset = 3f0H 
        DB      0f7H, 0e2H, 0fdH, 0efH, 0ffH,  77H,  9aH,  7dH
        DB       7dH,  4bH, 0ffH, 0bfH, 0deH,  7dH,  67H, 0e6H ; offset = 400H 
        DB      0aaH,  6fH,  7bH,  57H, 0bfH,  5fH,  7dH,  9dH
        DB       2fH, 0f2H, 0afH, 0feH, 0f6H, 0f6H, 0e8H, 0f3H ; offset = 410H 
        DB       79H,  66H, 0fdH,  7aH, 0b3H, 0a7H, 0dfH,  7fH
        DB       73H, 0ddH, 0ffH, 0efH, 0bfH, 0ddH, 0cbH, 0dfH ; offset = 420H 
        DB      0ffH, 0bfH, 0fdH, 0ffH, 0eeH, 0b7H, 0ffH, 0deH
        DB      0feH,  9aH,  06H, 0f5H,  37H, 0fcH,  9aH, 0f6H ; offset = 430H 
        DB      0bfH, 0ffH, 0fbH, 0fcH, 0bfH, 0dbH, 0feH, 0efH
        DB       9bH, 0baH,  97H, 0edH,  7aH,  3fH, 0d7H, 0bcH ; offset = 440H 
        DB      0ffH,  5eH,  7fH, 0ffH, 0feH, 0ffH, 0bfH, 0ffH
        DB      0efH, 0dfH, 0f4H, 0fbH,  6fH,  7fH,  7dH, 0bbH ; offset = 450H 
        DB      0ebH, 0fbH,  7fH, 0bfH,  66H, 0bdH,  2dH, 0efH
        DB       5eH, 0ffH, 0efH, 0efH, 0edH, 0feH,  3fH,  9fH ; offset = 460H 
        DB      0eeH, 0f9H,  9dH, 0fdH, 0ffH, 0fdH,  5fH, 0fdH
        DB      0f5H,  37H,  0fH, 0f4H, 0ffH,  6fH, 0feH, 0ffH ; offset = 470H 
        DB       7aH, 0d7H, 0fbH, 0ffH, 0bfH,  59H, 0fbH,  7fH
        DB      0dbH, 0aeH, 0beH, 0dfH, 0efH,  5bH, 0bfH, 0e1H ; offset = 480H 
        DB      0a6H, 0feH, 0f6H, 0efH, 0bdH,  68H, 0dfH, 0dfH
        DB      0feH, 0f9H, 0f5H,  7fH, 0ffH, 0dbH, 0fbH, 0feH ; offset = 490H 
        DB      0e1H, 0eaH, 0ffH,  7fH, 0ccH,  7bH,  7fH, 0cbH
        DB      0efH,  7bH, 0adH,  7bH, 0afH, 0bfH, 0ffH,  2fH ; offset = 4a0H 
        DB      0ffH,  73H,  9cH,  9fH,  7eH,  5bH, 0ffH, 0efH
        DB      0ffH,  6bH,  1eH, 0ffH, 0faH, 0eeH,  31H, 0efH ; offset = 4b0H 
        DB      0b3H, 0f9H, 0fdH, 0feH, 0ffH, 0ffH, 0efH, 0ddH
        DB      0f7H, 0bfH, 0ffH, 0e5H, 0e7H, 0efH,  5dH,  73H ; offset = 4c0H 
        DB      0beH, 0ffH, 0efH, 0ffH,  9eH, 0ffH, 0dbH, 0e7H
        DB      0e7H, 0ffH, 0ddH, 0f2H,  5fH,  65H, 0eaH,  7fH ; offset = 4d0H 
        DB      0d7H,  3fH, 0efH,  7fH,  99H,  9fH, 0feH, 0ffH
        DB       8eH, 0efH,  7fH, 0efH, 0f6H, 0d7H,  6fH, 0bdH ; offset = 4e0H 
        DB       7cH, 0efH, 0d9H, 0feH, 0ffH, 0b7H, 0fdH, 0bfH
        DB      0deH, 0cfH, 0acH, 0ffH, 0efH, 0edH, 0bfH, 0fdH ; offset = 4f0H 
        DB      0afH, 0fbH,  6eH, 0ffH, 0efH, 0e7H, 0ffH,  5fH
        DB       7eH, 0deH, 0ffH, 0dfH,  9fH,  7dH, 0ffH, 0e6H ; offset = 500H 
        DB      0ffH, 0fbH, 0a7H, 0ffH, 0bfH, 0beH, 0ffH, 0ffH
        DB      0f1H,  7fH, 0f6H, 0fdH, 0fbH,  7eH,  8bH, 0bfH ; offset = 510H 
        DB      0feH, 0dcH, 0ffH, 0f3H,  37H, 0bfH, 0edH, 0bfH
        DB      0fbH,  5dH,  3fH,  47H, 0ebH, 0beH, 0a7H, 0edH ; offset = 520H 
        DB      0beH, 0feH,  7fH, 0f7H, 0feH,  53H, 0f7H, 0f1H
        DB      0e7H,  8fH,  59H, 0a6H, 0f6H, 0bfH, 0f7H, 0ffH ; offset = 530H 
        DB      0ffH, 0efH, 0ffH, 0ffH,  79H,  3fH, 0e5H, 0dbH
        DB      0bfH, 0ffH, 0f7H, 0f7H, 0ffH, 0ffH, 0efH,  4dH ; offset = 540H 
        DB      0fbH,  1fH,  7fH, 0ffH, 0f9H,  79H,  6fH, 0fbH
        DB      0b3H, 0ebH, 0ffH, 0b7H, 0ffH, 0feH, 0feH, 0f3H ; offset = 550H 
        DB      0bdH,  77H,  7dH, 0eeH,  6dH, 0f2H,  7fH, 0dfH
        DB      0fcH,  7aH, 0bdH, 0efH, 0deH, 0baH, 0ffH, 0ffH ; offset = 560H 
        DB      0f7H,  1eH, 0f6H, 0cfH, 0eeH, 0ffH, 0f6H, 0ffH
        DB       34H,  5dH, 0e3H, 0f5H, 0fbH,  5fH, 0edH, 0f9H ; offset = 570H 
        DB      0bbH, 0bfH, 0fdH, 0feH, 0f5H, 0bcH, 0fbH, 0ffH
        DB      0ffH,  7fH, 0ddH,  37H, 0bfH,  3bH, 0beH,  9bH ; offset = 580H 
        DB      0ffH,  7fH,  2dH, 0bdH,  47H,  9aH, 0cfH,  73H
        DB      0deH, 0f7H, 0ebH, 0feH, 0f7H,  7fH,  76H, 0f6H ; offset = 590H 
        DB      0ffH,  1cH,  9fH, 0ddH, 0d7H, 0fcH, 0d3H, 0efH
        DB      0ffH,  9fH, 0e9H,  9fH, 0fbH, 0ffH,  5fH, 0e8H ; offset = 5a0H 
        DB      0daH, 0ffH, 0f5H, 0fcH, 0cfH, 0fdH, 0f7H, 0dfH
        DB      0ffH, 0f7H, 0e6H,  6fH, 0fbH, 0dfH,  7fH, 0f7H ; offset = 5b0H 
        DB      0bfH, 0bbH, 0ffH, 0feH, 0d7H, 0fdH, 0ecH,  77H
        DB      0feH, 0deH,  7dH, 0ffH,  7bH,  7eH, 0bbH,  37H ; offset = 5c0H 
        DB      0bfH, 0cdH, 0bfH,  54H,  3fH, 0e3H, 0f7H, 0dfH
        DB       77H,  7fH, 0ffH, 0bbH, 0ffH, 0fdH, 0f7H,  3fH ; offset = 5d0H 
        DB      0ffH, 0deH, 0d2H,  4dH, 0b8H, 0f9H, 0fdH,  7cH
        DB      0bfH, 0ffH, 0feH, 0bfH, 0beH, 0f3H,  7bH, 0e3H ; offset = 5e0H 
        DB      0ffH, 0faH, 0feH,  6dH, 0fbH, 0f3H,  7bH, 0f7H
        DB      0bfH,  7fH,  8dH, 0f3H, 0ffH,  6aH,  4fH, 0f7H ; offset = 5f0H 
        DB      0dfH, 0cfH, 0baH, 0bdH, 0bfH, 0abH, 0ffH, 0d9H
        DB      0fbH, 0f7H, 0fdH,  7fH, 0efH, 0bdH, 0ffH,  6fH ; offset = 600H 
        DB       3aH, 0ffH, 0dfH, 0d9H, 0e7H,  5aH, 0feH,  5bH
        DB      0ebH, 0f1H,  7fH, 0edH, 0dbH,  73H, 0ffH, 0bcH ; offset = 610H 
        DB      0fdH,  7fH, 0ffH,  1fH,  5fH, 0f3H, 0a6H, 0fdH
        DB       7fH,  6fH, 0ffH, 0feH, 0efH,  4eH,  7fH, 0feH ; offset = 620H 
        DB      0f7H,  7fH, 0ffH,  7bH, 0bfH, 0ffH, 0bfH, 0f6H
        DB       3fH, 0f9H,  9bH,  7dH,  7dH, 0feH, 0fbH, 0bfH ; offset = 630H 
        DB       0dH,  9eH, 0fcH, 0deH, 0efH, 0e6H,  9dH, 0ffH
        DB       1bH, 0afH, 0b5H, 0ffH, 0ffH, 0ffH, 0f7H, 0c3H ; offset = 640H 
        DB      0a4H, 0efH, 0abH,  9cH, 0bfH,  37H, 0b7H, 0feH
        DB      0e3H, 0fbH, 0fbH, 0edH,  1fH, 0efH,  2bH, 0f7H ; offset = 650H 
        DB      0feH, 0deH, 0feH, 0bfH, 0dfH, 0e6H, 0f7H, 0efH
        DB       6eH, 0ffH,  7fH, 0dfH,  9fH,  9fH,  9eH, 0bfH ; offset = 660H 
        DB      0efH,  3fH, 0d5H, 0ffH, 0deH, 0ecH, 0bbH, 0ffH
        DB      0fdH, 0f3H,  36H, 0ffH, 0bfH, 0ffH, 0ffH, 0f4H ; offset = 670H 
        DB      0d7H, 0bfH, 0efH,  7fH,  3dH, 0bfH, 0bdH,  9fH
        DB       3fH, 0fbH,  9fH, 0abH,  3cH, 0b5H, 0edH,  9fH ; offset = 680H 
        DB       39H, 0f7H, 0d1H,  5fH, 0beH,  3fH, 0efH, 0ffH
        DB       7fH,  7fH, 0fbH, 0beH, 0bbH, 0cdH,  9eH,  7fH ; offset = 690H 
        DB      0ecH, 0deH, 0b7H, 0ffH, 0ddH, 0cdH,  37H, 0feH
        DB      0c7H, 0ffH,  7fH,  65H, 0fbH, 0ecH,  4dH,  5fH ; offset = 6a0H 
        DB       7fH, 0efH, 0bfH, 0bbH, 0f6H, 0efH,  2fH, 0ddH
        DB       6eH, 0f9H,  6fH, 0f6H,  3fH, 0b7H, 0fbH,  7fH ; offset = 6b0H 
        DB      0a7H, 0ffH, 0bfH, 0ebH, 0beH, 0f7H, 0fdH, 0ffH
        DB       7eH, 0ffH,  8fH,  44H,  5bH, 0ffH, 0ffH,  7fH ; offset = 6c0H 
        DB      0a3H, 0dbH, 0f7H, 0feH, 0ffH, 0fdH, 0fbH,  9fH
        DB      0cfH, 0ffH, 0d7H, 0e5H,  5fH, 0ffH, 0bbH, 0ffH ; offset = 6d0H 
        DB      0fbH, 0ffH,  7dH, 0fcH, 0ffH,  9bH,  7bH,  7fH
        DB      0bbH, 0a5H, 0f9H,  1dH,  9fH, 0ffH, 0e2H, 0feH ; offset = 6e0H 
        DB      0ffH, 0feH, 0ffH, 0bfH, 0bfH, 0b5H, 0b3H, 0efH
        DB      0bfH, 0efH, 0dfH, 0fcH, 0dfH, 0fdH,  6fH, 0feH ; offset = 6f0H 
        DB      0bbH,  7fH, 0ffH,  6bH, 0e6H, 0ffH, 0efH, 0cfH
        DB      0b6H, 0f7H,  6fH,  7fH, 0fdH, 0ddH, 0bfH, 0ffH ; offset = 700H 
        DB      0c6H, 0fbH, 0dfH, 0bdH, 0f9H,  3fH, 0dfH, 0efH
        DB      0dfH, 0feH,  3fH,  7fH, 0d9H, 0ffH, 0ffH, 0f7H ; offset = 710H 
        DB       76H, 0ffH, 0cfH,  26H, 0ffH,  33H, 0dfH, 0f7H
        DB      0f6H, 0ffH, 0f7H,  79H, 0ffH, 0bfH, 0fbH, 0fbH ; offset = 720H 
        DB      0f7H, 0dfH, 0bbH, 0efH, 0cfH,  7bH, 0fcH, 0fdH
        DB      0faH,  7dH, 0b5H, 0e9H, 0fbH, 0bfH,  91H,  7fH ; offset = 730H 
        DB       8fH, 0bfH,  7fH, 0fbH, 0e7H, 0ffH, 0ffH, 0dfH
        DB       76H, 0d5H, 0feH, 0adH, 0ffH, 0ffH, 0dfH, 0efH ; offset = 740H 
        DB      0cdH, 0bfH, 0ffH, 0efH, 0fbH, 0f7H,  7eH, 0ffH
        DB      0e7H, 0afH,  5fH, 0feH, 0faH, 0feH, 0efH, 0efH ; offset = 750H 
        DB      0bdH, 0fbH,  6fH, 0bfH, 0ffH,  6bH,  36H, 0fdH
        DB      0fbH, 0dfH,  97H, 0f6H, 0f1H,  5fH, 0ffH, 0faH ; offset = 760H 
        DB      0ffH, 0dbH,  77H,  6fH, 0f7H, 0beH, 0ffH,  6fH
        DB      0c6H,  9fH,  56H, 0e3H, 0ffH,  5bH, 0fbH, 0efH ; offset = 770H 
        DB      0ffH, 0f7H, 0afH,  6bH, 0f7H,  3dH, 0dfH,  7fH
        DB      0ceH, 0f2H, 0efH, 0ffH, 0bbH, 0cfH, 0f7H, 0efH ; offset = 780H 
        DB       98H, 0fdH,  7fH,  73H, 0faH, 0d7H, 0ffH, 0d7H
        DB      0feH,  7fH,  57H, 0fdH,  7dH, 0a6H, 0f4H, 0fbH ; offset = 790H 
        DB      0bfH,  7dH, 0cfH, 0efH, 0ffH, 0dfH,  7cH, 0ffH
        DB      0ffH, 0f8H, 0d8H, 0adH, 0fdH, 0fbH,  6fH, 0feH ; offset = 7a0H 
        DB      0fbH, 0bfH,  4dH, 0f9H,  7fH, 0efH,  7cH, 0bfH
        DB      0eeH, 0ffH, 0feH, 0e6H, 0dfH, 0dfH, 0fbH, 0fdH ; offset = 7b0H 
        DB      0beH, 0eaH, 0dfH, 0ffH,  5fH, 0ffH, 0aeH, 0f5H
        DB      0ffH, 0f5H, 0ffH, 0ffH, 0fdH, 0f9H,  7fH, 0e7H ; offset = 7c0H 
        DB       37H,  79H, 0feH,  7fH, 0b7H, 0b6H, 0fbH, 0f9H
        DB       5fH, 0f4H, 0fbH,  76H, 0f6H, 0bdH, 0ffH, 0e7H ; offset = 7d0H 
        DB      0d7H, 0ffH, 0ffH,  16H, 0aeH, 0bfH, 0f9H,  4cH
        DB      0c9H, 0efH, 0feH, 0b6H, 0ffH, 0f7H, 0feH, 0ffH ; offset = 7e0H 
        DB      0ffH, 0ffH, 0edH, 0ddH, 0beH, 0ebH,  3fH, 0feH
        DB      0ddH, 0d9H, 0f6H,  0dH,  9fH,  77H,  37H, 0dbH ; offset = 7f0H 
        DB      0fcH, 0dfH, 0ceH, 0fcH,  7fH, 0dfH, 0efH, 0ffH
        DB      0ffH,  71H,  7fH, 0abH, 0efH, 0dfH,  5fH, 0feH ; offset = 800H 
        DB       6aH, 0faH, 0fbH,  9fH, 0dfH, 0fdH, 0fdH, 0fbH
        DB       7fH, 0ffH, 0dfH, 0fdH,  67H, 0ffH, 0b9H,  77H ; offset = 810H 
        DB       57H, 0dfH,  7eH, 0f7H,  1fH,  6fH, 0f3H, 0f3H
        DB      0bfH, 0faH, 0d6H, 0efH,  7fH, 0dfH, 0fdH, 0efH ; offset = 820H 
        DB      0ffH, 0deH, 0fbH, 0ffH,  73H, 0edH, 0fdH,  7fH
        DB      0fdH,  7bH,  76H,  9bH, 0eeH, 0aaH, 0f0H,  7cH ; offset = 830H 
        DB       6dH, 0bfH, 0ebH, 0ffH, 0bbH, 0cdH, 0edH, 0f4H
        DB      0abH, 0ffH, 0ffH,  92H,  7dH, 0fdH, 0bfH, 0ebH ; offset = 840H 
        DB      0deH, 0bcH,  7fH, 0dfH, 0daH, 0ffH, 0e4H, 0fcH
        DB      0d6H, 0ffH, 0f7H, 0fbH, 0dfH, 0efH, 0e7H, 0beH ; offset = 850H 
        DB       7fH,  5fH, 0ffH,  7fH, 0c7H,  3fH,  66H, 0fbH
        DB      0eeH, 0fdH,  7fH,  7fH, 0ffH, 0feH, 0bdH, 0bfH ; offset = 860H 
        DB      0b7H,  1fH, 0dfH, 0ebH, 0feH, 0fdH,  77H, 0fbH
        DB       97H, 0ffH, 0fbH,  37H, 0fbH,  9bH, 0bdH, 0dfH ; offset = 870H 
        DB      0bcH, 0f4H, 0f3H, 0bfH,  5fH, 0efH, 0ffH, 0ffH
        DB      0feH, 0f7H, 0ffH,  5fH, 0edH, 0fbH, 0ebH, 0ecH ; offset = 880H 
        DB      0bbH, 0d9H, 0dfH, 0d7H, 0edH, 0f7H, 0fdH, 0bbH
        DB       5dH, 0eaH, 0beH,  7fH, 0f7H, 0f4H, 0ffH,  7fH ; offset = 890H 
        DB       77H, 0ffH, 0faH,  5fH, 0ffH,  7bH,  4cH, 0f9H
        DB      0ffH, 0b7H, 0dfH, 0ffH, 0f7H, 0ffH, 0fdH,  7fH ; offset = 8a0H 
        DB      0bfH, 0feH, 0ffH, 0dbH, 0f7H, 0ffH, 0beH,  3fH
        DB      0fbH, 0aeH, 0dfH,  6aH,  78H,  9fH, 0c7H, 0b7H ; offset = 8b0H 
        DB      0ffH, 0c6H, 0fbH, 0deH, 0ffH, 0f7H, 0f6H,  9dH
        DB      0f4H, 0ffH,  6fH, 0f5H, 0eaH,  5cH, 0e9H, 0faH ; offset = 8c0H 
        DB       7eH, 0b3H,  77H, 0b3H, 0afH, 0dfH, 0ffH, 0ffH
        DB       4eH, 0deH,  5dH, 0ffH,  77H, 0d7H, 0ffH,  7fH ; offset = 8d0H 
        DB      0f7H, 0fdH, 0fdH, 0beH, 0ffH, 0fbH,  98H, 0ffH
        DB      0edH,  77H, 0f1H, 0feH, 0ffH, 0bfH, 0f7H, 0bbH ; offset = 8e0H 
        DB      0ffH,  7bH, 0fbH, 0f7H, 0ffH, 0f7H, 0fbH, 0ffH
        DB       7fH, 0feH,  9fH, 0dbH, 0fcH,  6bH,  7fH, 0ffH ; offset = 8f0H 
        DB      0fdH,  77H, 0dfH, 0ffH, 0ffH, 0dfH, 0ffH, 0f3H
        DB      0ffH,  45H, 0bfH, 0feH, 0a5H, 0fbH, 0ffH, 0fcH ; offset = 900H 
        DB      0deH, 0c6H, 0ffH,  3fH, 0b7H, 0feH, 0f3H, 0b6H
        DB       9fH,  7fH,  7eH, 0f7H,  3bH, 0f7H,  57H,  7eH ; offset = 910H 
        DB      0dcH,  7bH, 0b5H, 0ecH, 0feH,  6dH,  37H, 0efH
        DB      0dfH, 0eeH,  7fH, 0f5H, 0dfH, 0dfH, 0ebH, 0f3H ; offset = 920H 
        DB      0dfH, 0f7H, 0faH, 0beH,  9dH,  6dH, 0ffH, 0f7H
        DB       5fH, 0bfH, 0efH,  99H, 0b9H,  37H, 0fcH, 0f7H ; offset = 930H 
        DB      0e8H, 0feH,  9fH, 0daH, 0f7H, 0f6H, 0bbH,  9eH
        DB      0bdH, 0ffH, 0ffH, 0fdH, 0fbH,  3fH, 0beH, 0caH ; offset = 940H 
        DB      0fbH, 0cdH, 0fbH, 0fbH, 0f6H, 0dfH,  7fH, 0fdH
        DB      0b3H,  3bH, 0ffH,  7bH, 0fbH,  9bH, 0dbH, 0c7H ; offset = 950H 
        DB       9cH,  2fH, 0bfH, 0ffH, 0f2H, 0ffH,  6eH,  76H
        DB      0fcH, 0ffH, 0f7H, 0ffH,  61H, 0ffH, 0cdH, 0fbH ; offset = 960H 
        DB      0ffH,  7bH, 0b5H, 0feH, 0ceH, 0ffH, 0dbH, 0ffH
        DB      0ffH, 0fbH,  7fH,  3fH, 0f3H, 0ffH, 0f7H, 0efH ; offset = 970H 
        DB       7eH, 0dfH,  8fH, 0fbH,  7fH, 0ffH, 0ffH, 0d9H
        DB      0e7H, 0afH, 0bbH,  7fH, 0feH,  3dH, 0bfH, 0baH ; offset = 980H 
        DB      0dfH,  9aH, 0dfH, 0efH, 0f7H, 0ddH, 0ffH, 0ffH
        DB      0ffH, 0a3H, 0feH,  7fH, 0bfH, 0efH, 0bfH,  7fH ; offset = 990H 
        DB      0b7H, 0efH, 0ffH, 0ebH, 0fdH, 0ffH, 0cfH, 0fcH
        DB       6dH, 0bbH, 0f7H, 0b1H, 0fdH, 0f6H, 0f6H, 0bdH ; offset = 9a0H 
        DB      0f7H,  67H, 0dfH, 0ffH,  7fH, 0fbH,  6bH, 0c2H
        DB      0bfH, 0efH, 0eeH, 0ebH, 0e6H, 0ffH, 0eeH,  5bH ; offset = 9b0H 
        DB      0ebH,  2eH, 0efH, 0deH,  7fH, 0ffH, 0ffH,  8fH
        DB      0e3H,  7fH, 0bdH, 0cbH,  7fH, 0bfH, 0fbH, 0fcH ; offset = 9c0H 
        DB      0afH,  33H,  6fH, 0ffH, 0edH, 0e9H, 0ffH, 0bfH
        DB       7cH,  1fH, 0bfH, 0efH,  37H, 0ffH,  7bH, 0daH ; offset = 9d0H 
        DB      0f3H, 0ffH, 0ddH, 0ffH, 0f7H,  9fH,  9fH, 0f9H
        DB      0beH,  9fH, 0b7H, 0dfH, 0ffH,  9fH, 0ebH, 0f7H ; offset = 9e0H 
        DB      0fcH, 0ffH, 0d3H,  73H, 0deH, 0a2H, 0ffH, 0deH
        DB      0deH,  7eH,  7cH,  77H, 0cdH,  27H,  7bH, 0dfH ; offset = 9f0H 
        DB      0c1H,  17H, 0dfH, 0ffH, 0aeH, 0efH, 0ffH, 0ffH
        DB      0fbH, 0feH,  1bH, 0ffH, 0cfH, 0efH, 0f6H, 0ffH ; offset = a00H 
        DB      0b9H,  6fH, 0faH, 0feH, 0f5H, 0afH, 0efH, 0ffH
        DB      0b7H, 0dfH, 0eeH, 0ffH, 0bfH,  07H, 0bcH, 0f6H ; offset = a10H 
        DB      0ffH,  7fH, 0ffH,  07H, 0bfH, 0bfH,  7cH, 0a3H
        DB      0f7H, 0ddH, 0efH, 0ffH, 0faH, 0bfH, 0b3H, 0ffH ; offset = a20H 
        DB      0ffH, 0f5H, 0ffH, 0b8H, 0e4H, 0f1H,  4fH, 0ddH
        DB      0ffH, 0ffH, 0feH,  7fH,  9bH, 0d7H, 0fbH, 0ffH ; offset = a30H 
        DB       7aH, 0f6H, 0d3H, 0afH, 0ffH, 0fbH, 0b9H,  5fH
        DB      0fcH, 0fdH, 0deH, 0fbH, 0f9H, 0ffH, 0ddH, 0bbH ; offset = a40H 
        DB      0feH, 0d7H, 0f4H, 0feH, 0f7H, 0faH, 0f6H, 0bfH
        DB      0fbH, 0ffH, 0dfH,  78H, 0f7H,  77H, 0ffH,  57H ; offset = a50H 
        DB       33H, 0caH, 0d8H, 0bbH, 0ffH,  3fH, 0f7H, 0e6H
        DB       7fH, 0eeH, 0ebH, 0dbH, 0e7H, 0efH, 0ffH, 0eeH ; offset = a60H 
        DB       7fH, 0bcH, 0ffH, 0efH, 0ffH, 0ffH, 0f9H, 0bbH
        DB      0d7H, 0dfH,  59H, 0bfH,  36H, 0f6H, 0ebH, 0feH ; offset = a70H 
        DB      0c1H,  35H, 0d7H,  19H, 0f7H, 0ffH,  2fH, 0ffH
        DB      0f3H,  7eH, 0efH, 0f7H, 0a7H, 0edH, 0bfH,  3fH ; offset = a80H 
        DB      0dfH, 0bfH,  61H, 0f7H, 0d7H,  5fH, 0bfH, 0f3H
        DB      0ffH, 0bfH, 0b8H,  7fH, 0e7H, 0dbH,  7fH, 0e6H ; offset = a90H 
        DB      0fbH, 0dbH,  51H, 0a9H,  9dH,  77H, 0f6H,  8dH
        DB      0f6H, 0ffH, 0f7H, 0ffH, 0dbH, 0ddH, 0ffH, 0feH ; offset = aa0H 
        DB      0ffH,  5fH, 0eeH, 0fbH, 0ffH,  7eH, 0ffH, 0ffH
        DB      0ffH,  6eH, 0bfH, 0eeH,  6fH, 0faH, 0bfH, 0ffH ; offset = ab0H 
        DB      0f4H,  8fH, 0ffH, 0ffH,  9fH, 0d7H,  3fH, 0efH
        DB      0f5H, 0bcH, 0fbH, 0dfH,  87H,  74H, 0b9H, 0fcH ; offset = ac0H 
        DB      0ffH,  3eH, 0f3H,  7eH, 0cfH, 0ffH,  9dH,  6bH
        DB      0bcH,  7dH, 0fcH, 0f6H, 0feH, 0ffH, 0f5H, 0fbH ; offset = ad0H 
        DB      0ffH, 0bfH,  3dH, 0d7H, 0faH, 0f7H,  77H,  9aH
        DB      0fbH,  75H, 0dfH, 0ffH,  3bH, 0f5H, 0afH, 0afH ; offset = ae0H 
        DB       9fH,  7dH, 0ffH,  55H, 0ffH, 0ffH, 0ffH,  57H
        DB      0ffH, 0dbH, 0deH,  3fH, 0dfH,  2cH, 0f1H, 0bdH ; offset = af0H 
        DB      0ffH,  7eH, 0bfH, 0f6H, 0eaH,  7fH, 0f7H,  07H
        DB      0ffH, 0f9H,  7fH, 0ffH,  73H, 0ffH, 0dfH, 0bdH ; offset = b00H 
        DB      0beH, 0e7H, 0e6H,  5fH, 0c5H,  7fH, 0ffH, 0ffH
        DB      0e5H, 0dfH, 0ffH, 0efH, 0b6H, 0fdH, 0efH, 0fbH ; offset = b10H 
        DB      0beH, 0bfH,  7dH, 0a5H,  77H,  8bH, 0f7H,  37H
        DB       7fH, 0f5H, 0ffH, 0d7H, 0bfH, 0fdH, 0ffH, 0eeH ; offset = b20H 
        DB       17H, 0d0H, 0ffH, 0efH,  7fH, 0bfH, 0feH, 0ffH
        DB      0cdH, 0f6H, 0dcH, 0dbH, 0bdH, 0a1H, 0dfH,  6fH ; offset = b30H 
        DB      0efH, 0dfH, 0d7H, 0feH, 0dcH,  7eH, 0ffH, 0efH
        DB      0bfH, 0bfH, 0ffH, 0dfH, 0bfH, 0f6H, 0a7H, 0efH ; offset = b40H 
        DB      0fcH, 0ffH, 0cdH, 0feH, 0eeH, 0bfH, 0b7H,  9fH
        DB      0fcH, 0fdH, 0efH,  7eH, 0ffH,  77H, 0f8H, 0f9H ; offset = b50H 
        DB      0ffH, 0adH,  5eH, 0eeH,  3dH,  3bH, 0edH,  6fH
        DB       7eH, 0ebH, 0bfH, 0afH, 0bdH, 0b3H, 0ffH,  7eH ; offset = b60H 
        DB       77H, 0deH, 0ffH, 0f5H, 0edH,  78H, 0dfH, 0bfH
        DB      0f5H,  6fH, 0ebH, 0ffH,  1bH, 0d3H, 0beH, 0f7H ; offset = b70H 
        DB      0ffH,  0fH, 0ecH,  47H,  7bH, 0ffH, 0ffH, 0fbH
        DB      0ebH, 0f3H, 0f9H, 0dfH, 0faH,  77H, 0bbH,  7eH ; offset = b80H 
        DB      0efH, 0edH,  9bH,  7fH,  9eH, 0ffH, 0feH, 0f7H
        DB      0feH, 0e3H, 0deH, 0bdH, 0bcH, 0d8H,  72H,  7cH ; offset = b90H 
        DB      0ffH, 0a2H, 0f7H, 0b7H, 0f5H, 0ffH, 0beH, 0ceH
        DB      0ecH,  7fH, 0f7H, 0fbH, 0fcH, 0dfH, 0ffH, 0bfH ; offset = ba0H 
        DB      0deH, 0fbH,  78H,  7eH, 0f7H, 0f6H,  5fH, 0f9H
        DB       9eH, 0b7H, 0d6H, 0ceH, 0fdH, 0e6H, 0efH,  5dH ; offset = bb0H 
        DB       7fH, 0feH, 0beH, 0f5H, 0ffH, 0fbH, 0ffH, 0fdH
        DB       3fH, 0fdH, 0bfH, 0f6H,  5bH,  71H, 0b9H, 0afH ; offset = bc0H 
        DB      0dfH, 0ffH,  36H, 0dfH, 0ddH, 0ffH, 0faH, 0feH
        DB      0dfH, 0fbH, 0dbH,  7fH, 0adH, 0ffH, 0fbH, 0dbH ; offset = bd0H 
        DB      0b4H,  7fH, 0a5H, 0aeH, 0bfH, 0ffH,  6eH, 0bfH
        DB      0f9H, 0ffH, 0f3H, 0afH, 0efH, 0caH, 0fdH, 0d7H ; offset = be0H 
        DB      0fbH, 0edH,  97H, 0e6H, 0c3H, 0fdH, 0f7H, 0beH
        DB      0dbH,  7dH, 0bdH, 0e8H, 0fdH,  4dH,  7fH, 0adH ; offset = bf0H 
        DB       5fH, 0ffH, 0f7H, 0afH, 0f7H, 0dfH,  7eH,  3fH
        DB       7fH, 0feH, 0fcH, 0feH, 0afH, 0bfH, 0ffH, 0fdH ; offset = c00H 
        DB      0d7H, 0ffH,  6fH, 0f6H, 0bfH, 0aeH,  7fH, 0f9H
        DB       64H, 0ffH, 0d3H, 0dbH, 0afH,  7dH, 0ffH,  6fH ; offset = c10H 
        DB      0bfH, 0f6H, 0bdH, 0ffH, 0f6H, 0baH,  66H,  3eH
        DB      0d3H, 0dfH, 0afH, 0dcH, 0ffH, 0f1H, 0f7H, 0fbH ; offset = c20H 
        DB      0bfH,  77H, 0efH, 0fdH, 0deH,  6fH, 0dfH,  9dH
        DB      0fbH, 0fdH, 0f9H, 0ffH, 0bfH,  9bH, 0feH, 0ffH ; offset = c30H 
        DB      0fdH,  7fH, 0ffH, 0f7H, 0f8H,  0aH, 0ffH, 0deH
        DB      0f3H, 0feH, 0e7H, 0feH,  5dH, 0bfH, 0bfH, 0fdH ; offset = c40H 
        DB      0bfH, 0dbH, 0deH, 0ccH, 0fdH, 0baH,  25H,  7fH
        DB      0ffH, 0feH, 0c3H,  9fH, 0bfH,  9fH, 0fdH, 0f9H ; offset = c50H 
        DB      0ceH, 0f7H,  9fH, 0dfH, 0f7H,  9fH, 0e7H,  9fH
        DB       86H,  6bH, 0ffH, 0f1H,  7bH,  9eH, 0fdH, 0f7H ; offset = c60H 
        DB       77H, 0d4H, 0ffH, 0bfH, 0f3H, 0ebH, 0f7H, 0feH
        DB      0ffH, 0f2H, 0ffH, 0efH,  6aH,  37H, 0beH, 0ffH ; offset = c70H 
        DB      0b7H, 0ddH, 0ffH,  67H, 0b9H, 0bbH,  9fH, 0ebH
        DB      0ffH,  9fH, 0feH, 0e6H, 0b5H, 0dfH,  67H, 0ffH ; offset = c80H 
        DB      0ffH, 0cfH, 0bfH, 0f9H, 0c9H, 0d1H, 0dfH, 0f6H
        DB      0ffH, 0efH, 0efH, 0ddH, 0beH, 0ffH, 0ffH, 0fcH ; offset = c90H 
        DB      0ffH, 0fbH, 0bdH,  3aH, 0ffH, 0f5H, 0efH, 0fcH
        DB      0ccH,  4bH, 0eeH, 0ffH, 0ffH, 0feH, 0dfH, 0ffH ; offset = ca0H 
        DB      0ffH, 0eeH,  6dH, 0e9H,  7bH, 0bfH,  7fH, 0fbH
        DB      0feH, 0feH,  8fH,  7eH, 0edH,  6cH, 0eaH, 0efH ; offset = cb0H 
        DB      0bfH, 0dfH, 0bfH, 0eeH, 0dcH,  9fH, 0ffH, 0ffH
        DB      0d7H, 0fbH,  5cH,  7fH, 0efH, 0f2H, 0fdH, 0afH ; offset = cc0H 
        DB      0bdH, 0f7H,  1dH, 0f3H, 0efH, 0d7H, 0f0H, 0fbH
        DB      0fbH, 0fbH,  17H, 0dfH, 0ddH, 0feH,  77H, 0fbH ; offset = cd0H 
        DB      0ccH, 0efH,  7fH, 0ffH,  7fH, 0ffH, 0f9H, 0d7H
        DB       19H, 0f7H,  7bH, 0f3H, 0dcH,  2eH, 0efH, 0dfH ; offset = ce0H 
        DB      0bfH, 0ebH,  2dH,  67H, 0e6H, 0fdH,  9fH, 0efH
        DB       97H, 0e7H, 0fdH, 0ffH,  6fH, 0dfH,  74H,  7fH ; offset = cf0H 
        DB       9fH, 0eaH, 0ffH,  53H, 0efH, 0baH, 0efH, 0feH
        DB       9fH, 0fdH,  79H, 0ffH, 0fbH,  3fH, 0f3H, 0f3H ; offset = d00H 
        DB       5aH, 0ffH, 0dfH, 0c6H, 0ecH, 0feH,  87H, 0ffH
        DB      0ffH,  7fH, 0ffH, 0faH,  7eH, 0fbH, 0deH, 0f6H ; offset = d10H 
        DB       5dH, 0feH,  7fH, 0f9H,  7fH, 0efH,  7fH,  7fH
        DB       37H, 0efH, 0e6H, 0dfH, 0f8H, 0ffH, 0bdH, 0feH ; offset = d20H 
        DB      0ebH, 0ffH, 0bdH,  6eH,  17H, 0f3H,  7fH, 0faH
        DB      0d7H, 0e7H, 0c7H,  19H, 0bfH, 0bfH, 0f9H, 0efH ; offset = d30H 
        DB      0daH, 0dfH, 0f1H, 0ffH, 0f7H,  7fH, 0ffH, 0bdH
        DB      0bfH, 0beH, 0f7H, 0efH, 0f9H,  7fH, 0beH, 0dfH ; offset = d40H 
        DB       17H,  57H, 0e2H, 0cdH, 0f3H, 0ffH, 0dfH, 0fdH
        DB       3cH,  6dH,  5cH, 0fdH, 0feH, 0feH, 0afH, 0b3H ; offset = d50H 
        DB      0efH, 0ddH, 0fbH, 0eeH, 0dfH, 0ffH,  7dH, 0fdH
        DB       6bH, 0deH,  5eH, 0ffH, 0e3H, 0dfH,  7dH, 0fdH ; offset = d60H 
        DB       3dH, 0fbH, 0cfH, 0bdH,  3fH, 0adH, 0adH,  7fH
        DB      0b3H, 0dcH, 0f7H, 0fdH, 0ffH,  3eH, 0f3H,  7fH ; offset = d70H 
        DB      0feH, 0ebH,  9eH, 0ffH, 0f7H, 0f7H, 0bfH, 0faH
        DB      0e7H, 0ddH, 0dfH,  9aH, 0ffH, 0efH,  7bH,  7fH ; offset = d80H 
        DB      0fdH, 0f7H,  7bH,  9bH, 0bfH, 0d6H, 0ffH, 0e7H
        DB       4fH, 0e8H, 0fdH, 0bfH,  7fH, 0aeH,  76H, 0bfH ; offset = d90H 
        DB      0afH, 0b9H, 0feH,  4aH, 0ffH, 0ffH,  9fH, 0faH
        DB      0dfH,  7cH, 0ffH,  7bH, 0dfH, 0ffH, 0ffH, 0edH ; offset = da0H 
        DB      0bfH, 0fdH,  97H, 0bfH, 0f7H, 0b7H, 0abH, 0ffH
        DB       9fH, 0efH, 0fdH, 0ffH, 0f9H,  6fH, 0e6H, 0ffH ; offset = db0H 
        DB      0d5H, 0ffH, 0efH, 0efH, 0feH, 0fbH, 0ffH,  7fH
        DB      0ffH, 0edH, 0ffH, 0b6H, 0feH,  7fH, 0f8H, 0fcH ; offset = dc0H 
        DB      0f7H, 0bbH, 0f3H,  36H, 0f7H, 0f9H,  7fH,  3dH
        DB      0e5H,  7fH,  6dH, 0dfH, 0f7H,  86H, 0bbH, 0bfH ; offset = dd0H 
        DB      0fdH, 0ebH, 0fdH, 0efH, 0faH, 0fdH, 0ffH,  7fH
        DB      0bbH, 0f9H, 0ebH, 0ffH, 0ceH, 0bdH, 0f9H, 0ffH ; offset = de0H 
        DB      0d7H, 0fdH,  67H,  7dH, 0efH, 0ffH,  9fH, 0e9H
        DB      0b3H, 0e9H,  7fH, 0b6H, 0efH,  6cH,  4cH, 0ffH ; offset = df0H 
        DB      0e7H, 0bfH, 0f7H, 0ffH, 0cfH, 0beH, 0f7H, 0ffH
        DB       3bH, 0ddH, 0ecH, 0baH, 0edH, 0f5H, 0d6H,  67H ; offset = e00H 
        DB      0bfH, 0efH, 0ffH,  6dH, 0feH, 0bfH, 0fdH, 0a9H
        DB      0ffH, 0feH, 0bfH, 0c9H, 0feH, 0eeH, 0bfH, 0ddH ; offset = e10H 
        DB       7fH, 0bfH, 0b5H, 0c9H, 0faH, 0bfH, 0fbH, 0ffH
        DB       5bH,  73H, 0f6H, 0ebH, 0feH, 0feH,  7eH,  7dH ; offset = e20H 
        DB      0feH,  7fH, 0bfH, 0ffH, 0feH, 0feH, 0fdH, 0abH
        DB      0feH, 0fdH, 0fdH, 0ffH, 0f7H,  3bH,  9bH,  9eH ; offset = e30H 
        DB      0d7H, 0dfH, 0ffH,  75H, 0ffH, 0cfH, 0bfH, 0deH
        DB      0dcH,  3dH, 0f3H, 0bfH, 0efH,  6bH,  3bH, 0ffH ; offset = e40H 
        DB       73H, 0dfH,  6fH, 0cfH, 0e4H, 0dbH, 0b3H, 0e5H
        DB      0fdH, 0ffH, 0ffH, 0ffH, 0f7H, 0ffH, 0dfH, 0b6H ; offset = e50H 
        DB      0ffH, 0f3H, 0b5H, 0d1H, 0bfH, 0ffH, 0eaH,  7eH
        DB      0ffH, 0e6H, 0efH,  7fH, 0ffH, 0fbH, 0efH, 0ffH ; offset = e60H 
        DB      0fdH, 0dfH, 0dfH, 0f7H,  6cH, 0ddH, 0faH, 0ffH
        DB      0efH,  3eH, 0feH, 0f7H, 0feH, 0f5H,  37H, 0ffH ; offset = e70H 
        DB      0eeH, 0b7H, 0dbH,  7fH, 0ffH, 0ffH,  3fH,  7fH
        DB       7eH, 0ffH, 0e3H,  7dH,  3dH, 0afH, 0fcH, 0f7H ; offset = e80H 
        DB      0cfH, 0ffH, 0efH,  9eH, 0f9H, 0ffH,  3aH,  77H
        DB      0e7H, 0bfH, 0ffH, 0f1H, 0fdH, 0ffH, 0feH,  7bH ; offset = e90H 
        DB      0ddH, 0efH,  7dH, 0f7H, 0edH, 0ffH, 0cfH, 0deH
        DB       7fH, 0cdH, 0ffH, 0efH,  79H,  73H, 0ffH,  79H ; offset = ea0H 
        DB       7fH, 0ffH, 0f9H, 0b8H, 0bfH, 0f7H, 0ffH, 0dfH
        DB      0f2H, 0b5H,  6bH, 0f7H, 0a5H, 0ffH,  6bH,  6eH ; offset = eb0H 
        DB      0ffH,  47H,  7fH,  5fH,  7fH,  3fH, 0ffH, 0ffH
        DB      0ceH, 0ebH, 0feH,  97H,  9fH, 0afH, 0ceH, 0ffH ; offset = ec0H 
        DB      0fbH, 0b7H, 0d3H,  17H, 0f3H, 0d7H,  77H, 0ffH
        DB      0bfH, 0f7H, 0ffH, 0a9H, 0eaH,  3fH, 0cbH, 0e9H ; offset = ed0H 
        DB      0f3H, 0ddH, 0feH,  7fH, 0ffH, 0bfH, 0f5H,  3eH
        DB       7fH,  98H, 0e3H, 0dfH,  5bH, 0dfH,  45H, 0f3H ; offset = ee0H 
        DB      0fdH, 0dfH,  5dH, 0e7H,  7fH, 0f9H, 0ffH, 0ffH
        DB      0fbH, 0f7H, 0ffH,  93H, 0ffH, 0ffH, 0c7H, 0fcH ; offset = ef0H 
        DB       7dH,  7dH, 0f7H, 0f0H,  73H, 0dcH, 0ffH,  9eH
        DB      0fbH, 0d7H, 0f4H, 0f6H, 0fbH, 0ffH,  64H, 0ffH ; offset = f00H 
        DB      0bfH, 0ffH, 0d7H, 0fbH, 0e6H, 0ffH,  7bH,  6eH
        DB      0fdH, 0adH, 0ffH, 0feH, 0fdH, 0d7H, 0ebH, 0dfH ; offset = f10H 
        DB      0e7H, 0ffH, 0ffH, 0ffH, 0d7H, 0e6H, 0dfH,  6fH
        DB      0baH,  37H,  77H, 0feH, 0eeH, 0dfH,  7fH, 0bfH ; offset = f20H 
        DB      0ffH, 0cfH,  6fH, 0d7H, 0dfH, 0dfH, 0efH, 0feH
        DB      0f6H, 0fdH,  7eH, 0bfH,  5fH, 0f5H,  9fH, 0c9H ; offset = f30H 
        DB       7fH, 0afH, 0dfH, 0feH,  9bH,  4bH, 0faH, 0ffH
        DB      0bfH, 0f7H, 0efH, 0ffH, 0f7H, 0fbH,  7fH, 0fdH ; offset = f40H 
        DB      0fcH, 0ffH,  4fH, 0ffH, 0cdH, 0dfH, 0efH, 0ffH
        DB      0ecH, 0bdH,  1dH, 0dbH, 0afH,  3fH, 0efH, 0ffH ; offset = f50H 
        DB      0fdH, 0ffH, 0bdH,  7fH, 0bfH,  9fH,  7fH,  77H
        DB      0fbH,  6fH, 0daH, 0aeH, 0bfH, 0d3H, 0ffH, 0fbH ; offset = f60H 
        DB       8fH, 0fbH, 0ffH, 0e3H, 0c3H, 0ffH, 0cdH,  6fH
        DB      0fcH, 0bfH, 0efH, 0dbH,  9fH, 0ffH,  7fH, 0f3H ; offset = f70H 
        DB      0ffH, 0cfH, 0efH,  9dH, 0bfH,  4bH,  5dH, 0ceH
        DB      0f7H, 0dfH, 0f5H,  3eH,  6aH,  77H, 0f7H, 0fdH ; offset = f80H 
        DB      0ffH,  5dH,  9fH,  6bH,  99H, 0ebH, 0dfH, 0ceH
        DB      0fbH,  4fH, 0ffH, 0f7H, 0ceH, 0feH, 0dfH,  7bH ; offset = f90H 
        DB      0ffH,  7fH,  9eH, 0ebH, 0bbH,  7dH, 0ffH, 0bdH
        DB      0feH, 0dfH,  34H, 0feH, 0f9H, 0ffH, 0bdH, 0bfH ; offset = fa0H 
        DB      0bbH,  75H,  7fH, 0fbH, 0ffH, 0ffH,  3bH,  3fH
        DB       9fH, 0bcH, 0bfH, 0f3H, 0ecH, 0bfH,  98H, 0a6H ; offset = fb0H 
        DB      0beH, 0e7H, 0ffH, 0fdH, 0dfH, 0fbH, 0dbH, 0dfH
        DB      0ffH, 0feH, 0beH, 0fdH, 0ffH, 0ffH, 0efH, 0f9H ; offset = fc0H 
        DB      0ffH, 0f7H, 0cfH, 0ffH,  33H, 0fbH, 0fbH, 0f9H
        DB      0f5H, 0dfH, 0bbH, 0feH, 0f7H, 0efH,  2cH, 0ffH ; offset = fd0H 
        DB       9fH,  0eH, 0ebH, 0fdH, 0eeH, 0beH, 0ffH, 0fdH
        DB      0ffH,  9fH, 0c9H, 0fdH, 0efH, 0f7H, 0beH, 0f6H ; offset = fe0H 
        DB      0ffH, 0bfH,  7bH, 0afH, 0fbH, 0dfH,  55H, 0dfH
        DB       9fH, 0b6H,  3dH,  7dH, 0fbH, 0ffH, 0c7H, 0ccH ; offset = ff0H 
        DB      0feH,  6bH,  7dH, 0ebH, 0ffH, 0ffH, 0ffH, 0fdH
        DB      0ffH, 0beH, 0ffH, 0ffH, 0ffH, 0e4H,  7fH,  7dH ; offset = 1000H 
        DB      0efH,  75H,  2fH,  69H,  6fH,  7eH, 0efH, 0f1H
        DB       57H, 0f7H,  7eH,  7fH, 0b7H, 0c9H, 0d9H, 0f9H ; offset = 1010H 
        DB      0a7H,  7dH, 0feH, 0beH, 0feH,  9fH, 0ffH,  5dH
        DB      0bfH,  6dH, 0f3H,  6fH,  77H,  5fH,  7fH,  1eH ; offset = 1020H 
        DB      0ffH,  7bH,  6fH, 0deH, 0bfH, 0f7H, 0ffH, 0abH
        DB      0ffH, 0ffH, 0bfH,  5eH, 0edH,  9fH, 0ffH,  1bH ; offset = 1030H 
        DB       57H, 0e7H, 0ffH, 0bdH,  7eH,  6fH,  77H, 0ffH
        DB      0efH, 0ffH, 0fbH, 0b0H,  7eH, 0f7H, 0fdH,  7fH ; offset = 1040H 
        DB      0abH,  6eH, 0fdH,  57H, 0d5H, 0f0H,  79H, 0dfH
        DB      0dfH, 0ffH, 0bdH, 0f7H, 0bfH, 0bdH, 0feH, 0afH ; offset = 1050H 
        DB       9eH, 0bfH, 0efH, 0ffH, 0f5H, 0ffH, 0f9H,  2eH
        DB      0dfH, 0bfH, 0a6H, 0e7H, 0ffH,  7eH, 0c7H,  9aH ; offset = 1060H 
        DB      0efH, 0ddH,  7fH,  4eH, 0f7H, 0f7H, 0f2H, 0b7H
        DB       48H, 0fdH, 0feH, 0efH, 0ffH,  7fH, 0fdH,  36H ; offset = 1070H 
        DB       17H, 0ceH, 0afH, 0b3H,  9fH, 0f9H,  6cH,  77H
        DB      0fdH, 0ffH, 0feH, 0ffH,  7eH, 0ffH, 0f6H,  87H ; offset = 1080H 
        DB       38H, 0dfH,  2fH, 0feH, 0bfH, 0f1H,  7dH, 0bfH
        DB      0ffH,  7fH,  7cH, 0ceH, 0efH,  7fH, 0dbH, 0ffH ; offset = 1090H 
        DB      0fbH, 0efH, 0ffH, 0ccH,  5fH, 0edH, 0feH,  7eH
        DB      0ffH, 0efH, 0cdH, 0fdH, 0dfH,  6aH, 0f5H, 0feH ; offset = 10a0H 
        DB      0efH, 0e7H,  77H,  71H, 0f7H,  74H, 0fdH, 0feH
        DB       9fH, 0ffH,  9eH, 0efH, 0b7H, 0ffH,  7fH,  6dH ; offset = 10b0H 
        DB      0feH, 0c7H, 0dfH, 0f7H, 0ffH, 0feH,  3fH,  8fH
        DB      0f7H,  75H, 0dfH, 0ffH, 0f7H, 0ffH,  3fH, 0ffH ; offset = 10c0H 
        DB      0bfH, 0bfH,  77H, 0daH,  7fH, 0f3H, 0fbH, 0f7H
        DB      0ffH, 0bcH, 0f2H, 0ffH, 0f6H, 0ffH, 0fbH,  77H ; offset = 10d0H 
        DB       17H,  66H,  1aH, 0afH, 0feH, 0fbH, 0f7H, 0fbH
        DB      0ffH, 0fbH,  1bH, 0ffH, 0afH, 0f9H,  71H, 0ffH ; offset = 10e0H 
        DB      0dfH,  6eH, 0feH, 0f0H, 0bfH, 0ffH,  9fH, 0ffH
        DB      0feH, 0ffH, 0dfH,  6aH, 0dfH, 0f5H,  7fH, 0daH ; offset = 10f0H 
        DB      0fcH, 0ffH, 0e7H, 0fcH, 0bdH, 0fdH,  7fH, 0f3H
        DB       7bH, 0dbH, 0e1H,  7fH,  5fH, 0f6H, 0beH, 0fdH ; offset = 1100H 
        DB      0ffH, 0fdH,  7fH,  6fH,  2dH,  06H, 0ffH,  8bH
        DB       7fH, 0ebH, 0feH,  7dH,  2bH, 0bfH,  3eH, 0eeH ; offset = 1110H 
        DB      0eeH, 0bfH, 0f7H, 0b7H, 0ffH, 0ffH, 0deH, 0adH
        DB      0f9H, 0fbH,  37H, 0f3H, 0bfH, 0ffH, 0feH, 0bdH ; offset = 1120H 
        DB       66H, 0f7H, 0b7H, 0ffH,  7fH, 0fbH, 0ffH, 0d7H
        DB       77H,  9dH, 0ebH, 0f9H, 0bfH,  2fH, 0f7H, 0bfH ; offset = 1130H 
        DB      0d9H, 0f7H,  7cH, 0d3H, 0e5H, 0f7H, 0dbH,  38H
        DB      0ffH, 0dfH, 0ffH, 0b6H, 0bbH, 0efH, 0a7H, 0ffH ; offset = 1140H 
        DB      0f7H,  6fH, 0feH, 0dfH, 0fcH, 0ccH, 0bdH,  76H
        DB      0bfH, 0bbH, 0ddH, 0efH, 0efH, 0b3H,  7fH, 0afH ; offset = 1150H 
        DB      0bfH,  93H, 0ddH,  4fH, 0efH, 0fcH, 0ffH, 0dfH
        DB      0ffH,  7eH,  6fH,  7cH,  3fH, 0b7H, 0fdH, 0ffH ; offset = 1160H 
        DB      0fbH, 0bfH, 0fcH,  7bH, 0fbH, 0ffH, 0cbH, 0ffH
        DB      0fbH, 0ffH, 0ebH, 0c7H, 0f5H, 0dfH, 0ffH,  3fH ; offset = 1170H 
        DB      0e3H, 0f7H, 0ebH, 0adH, 0fdH, 0ebH, 0fdH,  7fH
        DB      0efH, 0f9H,  9fH,  7eH,  4fH, 0bfH, 0c5H, 0a4H ; offset = 1180H 
        DB      0bfH,  6eH,  6fH, 0dbH, 0fcH,  1bH, 0e7H, 0bfH
        DB      0f7H, 0bdH, 0bfH, 0ebH, 0efH, 0b6H, 0bdH, 0a7H ; offset = 1190H 
        DB      0feH, 0fbH, 0ebH, 0e8H, 0f3H,  5dH, 0b7H, 0ffH
        DB       77H, 0afH, 0d7H,  7cH, 0fdH,  76H,  9fH, 0b3H ; offset = 11a0H 
        DB      0f7H, 0ffH,  7fH, 0feH, 0ffH,  1fH,  75H, 0f7H
        DB      0fdH, 0ffH, 0dfH, 0a6H,  7fH, 0efH, 0f1H, 0fcH ; offset = 11b0H 
        DB      0e6H, 0e9H, 0dfH, 0ffH, 0efH, 0efH, 0fdH, 0ffH
        DB      0ecH, 0efH, 0ffH, 0ffH, 0c6H, 0ffH, 0fdH,  7bH ; offset = 11c0H 
        DB      0f4H, 0efH, 0dfH, 0beH,  1fH,  37H,  95H, 0dfH
        DB       5fH,  7dH,  9fH, 0ffH, 0e3H, 0ffH, 0d2H, 0fdH ; offset = 11d0H 
        DB      0ebH, 0dfH,  7fH,  3eH, 0ffH, 0efH, 0ffH, 0f6H
        DB      0efH, 0ffH,  8eH, 0f9H, 0d9H, 0b7H, 0f7H, 0beH ; offset = 11e0H 
        DB      0daH,  47H, 0fbH, 0afH, 0faH, 0fdH,  7dH, 0ffH
        DB      0efH, 0f5H, 0feH, 0ffH, 0feH, 0dbH, 0f1H, 0ffH ; offset = 11f0H 
        DB      0cdH,  7fH, 0edH, 0efH, 0ddH,  6bH,  7dH,  93H
        DB      0b7H,  7eH, 0ffH, 0deH, 0ffH, 0bdH, 0cfH, 0fbH ; offset = 1200H 
        DB      0fbH, 0ecH,  9fH,  7bH,  3dH,  6fH, 0beH,  37H
        DB      0f6H, 0abH, 0ecH, 0dfH,  79H, 0dfH, 0ebH, 0ebH ; offset = 1210H 
        DB       7bH, 0f7H, 0d2H, 0efH, 0bdH, 0ddH, 0b2H, 0f3H
        DB       7dH, 0f6H,  35H, 0f3H,  74H, 0ffH,  7eH, 0fcH ; offset = 1220H 
        DB      0ffH,  0fH, 0faH, 0f6H, 0ceH, 0fbH, 0f7H, 0ffH
        DB       3fH,  6aH, 0ffH, 0f7H, 0f7H, 0ebH,  7fH,  79H ; offset = 1230H 
        DB       9bH, 0feH,  9bH, 0ffH,  5fH, 0feH, 0cfH, 0dfH
        DB      0ffH,  7fH, 0ffH, 0ffH, 0efH,  9eH,  9bH,  7fH ; offset = 1240H 
        DB       3bH, 0fdH,  79H, 0ebH, 0bfH, 0d7H, 0fcH, 0ffH
        DB       6fH, 0ffH, 0e2H, 0feH, 0ddH, 0bfH,  7fH, 0dbH ; offset = 1250H 
        DB      0feH, 0ffH, 0ecH, 0f6H,  5dH, 0a7H, 0dfH, 0fdH
        DB      0efH, 0ffH, 0edH, 0e6H, 0ffH, 0beH,  75H, 0b7H ; offset = 1260H 
        DB       7fH, 0ffH,  7fH, 0e3H, 0ecH, 0fbH,  9dH,  7bH
        DB      0dfH,  7fH, 0ffH,  7eH, 0f6H, 0fdH,  7bH,  6fH ; offset = 1270H 
        DB       37H, 0bdH, 0ffH,  76H, 0aaH, 0ffH, 0cbH,  9fH
        DB      0ffH, 0ffH, 0f7H, 0ffH, 0fdH, 0dfH,  17H,  9fH ; offset = 1280H 
        DB       9fH,  72H, 0f2H,  7fH,  6eH, 0abH, 0e9H,  7fH
        DB      0feH,  9eH, 0b7H, 0ffH, 0e6H, 0afH, 0f7H, 0efH ; offset = 1290H 
        DB      0dbH, 0feH,  5fH,  7fH, 0f6H, 0fdH, 0e3H, 0deH
        DB      0ffH, 0ebH, 0fcH, 0cdH,  74H, 0faH, 0fdH, 0eeH ; offset = 12a0H 
        DB      0ffH, 0fbH, 0faH, 0fbH, 0fcH, 0f7H, 0daH, 0fbH
        DB      0f3H, 0feH,  77H, 0ffH, 0fcH, 0efH, 0ffH, 0fbH ; offset = 12b0H 
        DB       67H, 0ceH, 0d7H, 0fbH, 0d2H, 0f7H, 0fdH, 0b7H
        DB      0d1H, 0bfH, 0d9H, 0bfH, 0beH, 0feH, 0ffH, 0ffH ; offset = 12c0H 
        DB       5bH, 0ffH, 0efH, 0ffH, 0deH,  7fH, 0d3H, 0f7H
        DB      0deH, 0ffH, 0feH, 0feH,  99H, 0fbH,  6eH, 0f7H ; offset = 12d0H 
        DB      0bfH, 0feH,  7fH, 0f7H, 0f5H,  7fH, 0fcH, 0fbH
        DB       37H, 0f7H, 0beH,  9bH, 0feH, 0fcH, 0cbH, 0dfH ; offset = 12e0H 
        DB      0ffH, 0f7H, 0ffH, 0f6H, 0dfH,  7bH, 0b9H, 0d7H
        DB      0dfH, 0fcH, 0f9H, 0fcH, 0ffH, 0bfH, 0feH, 0ffH ; offset = 12f0H 
        DB      0d5H, 0b4H, 0ddH,  7dH, 0a7H, 0f7H, 0dfH, 0fdH
        DB      0dfH, 0bfH, 0fdH, 0fdH, 0ffH,  7fH,  7fH, 0ffH ; offset = 1300H 
        DB      0dfH, 0fbH, 0efH, 0deH, 0ffH, 0e5H, 0e6H,  0fH
        DB       6fH, 0dfH,  79H, 0ffH, 0fdH, 0f7H, 0ffH,  7dH ; offset = 1310H 
        DB      0bdH,  77H, 0fbH,  7eH, 0dfH, 0afH, 0fbH, 0ffH
        DB      0f3H, 0ffH, 0ffH,  33H, 0ebH, 0eeH, 0bdH, 0bbH ; offset = 1320H 
        DB      0ffH, 0dfH, 0bfH, 0feH, 0efH,  66H, 0ffH, 0edH
        DB      0bdH, 0f7H, 0ffH, 0ffH,  5fH, 0efH, 0ffH, 0ffH ; offset = 1330H 
        DB      0a7H, 0f9H, 0ebH,  7dH,  77H, 0feH, 0ffH, 0ffH
        DB       7fH, 0fbH, 0beH, 0f6H, 0dcH, 0cfH, 0b7H, 0f6H ; offset = 1340H 
        DB      0dfH,  7fH, 0ffH, 0fbH, 0ebH, 0efH, 0cdH, 0bbH
        DB      0beH, 0efH, 0feH, 0b9H, 0feH, 0ffH, 0dfH, 0feH ; offset = 1350H 
        DB      0b9H, 0ecH, 0ebH,  49H, 0efH, 0ffH, 0efH, 0e7H
        DB       7dH, 0ffH, 0b7H,  67H, 0f2H, 0dbH, 0feH, 0ffH ; offset = 1360H 
        DB       7fH,  68H, 0ffH,  7fH,  3bH,  9fH, 0ffH, 0dfH
        DB       7aH, 0fbH, 0ffH, 0ffH, 0ffH, 0bdH, 0ffH, 0bfH ; offset = 1370H 
        DB       6eH, 0f3H, 0feH, 0e7H, 0fdH,  7bH, 0afH, 0fdH
        DB      0ffH, 0f7H, 0ffH, 0bcH, 0fdH, 0dfH, 0f6H,  6fH ; offset = 1380H 
        DB      0faH, 0ffH, 0ffH, 0dfH,  47H, 0f7H,  9bH, 0ffH
        DB      0f7H, 0ffH, 0feH,  47H, 0ffH, 0efH, 0bdH,  1dH ; offset = 1390H 
        DB      0f6H,  5fH, 0aeH, 0bdH,  9fH, 0feH, 0beH, 0cbH
        DB      0ffH, 0e3H, 0fbH, 0dfH, 0fcH,  1eH, 0feH, 0efH ; offset = 13a0H 
        DB      0cfH, 0f7H, 0ffH, 0baH, 0dfH, 0efH, 0ffH, 0ffH
        DB      0bfH,  5fH, 0fcH, 0efH, 0b3H, 0ebH, 0eeH,  6fH ; offset = 13b0H 
        DB      0dcH,  66H, 0faH, 0ffH, 0ddH,  7fH, 0f3H, 0f7H
        DB      0d6H, 0fbH, 0cfH, 0ffH,  2eH, 0f7H, 0cfH, 0fdH ; offset = 13c0H 
        DB      0eeH, 0f7H, 0dfH, 0f7H, 0ffH, 0fbH,  37H, 0dfH
        DB      0d6H, 0ffH,  77H, 0bdH, 0ffH, 0dbH, 0ffH, 0dfH ; offset = 13d0H 
        DB      0feH,  2eH,  73H,  9fH, 0b9H, 0feH, 0edH, 0b7H
        DB      0eeH,  7bH, 0dbH, 0bdH, 0f9H,  7fH, 0fcH, 0ffH ; offset = 13e0H 
        DB      0fcH, 0d7H, 0cbH,  77H, 0fdH, 0feH, 0e6H,  7fH
        DB      0ffH, 0ffH, 0ffH, 0d9H,  6fH,  7fH,  7fH,  7fH ; offset = 13f0H 
        DB      0fbH, 0cdH,  7eH, 0bfH, 0ffH,  7eH, 0fbH, 0fbH
        DB      0cfH, 0ffH, 0fbH, 0ffH, 0ffH, 0adH, 0acH, 0ffH ; offset = 1400H 
        DB      0bdH, 0f1H, 0f7H, 0ffH, 0f4H,  7eH,  6cH, 0faH
        DB      0eeH, 0abH,  8fH,  7eH, 0d3H, 0f5H, 0ddH, 0e7H ; offset = 1410H 
        DB      0efH, 0efH,  9fH,  7aH, 0f3H,  7bH, 0fcH,  3dH
        DB      0f9H,  9dH, 0efH,  3fH, 0f3H, 0ffH,  66H, 0fbH ; offset = 1420H 
        DB      0e7H,  5fH, 0ffH, 0ffH, 0faH, 0ffH, 0cfH, 0f7H
        DB      0fdH, 0fdH, 0efH, 0bfH,  5dH, 0eeH,  9bH, 0fdH ; offset = 1430H 
        DB       5fH,  9bH,  89H, 0feH, 0beH, 0f6H, 0bcH, 0beH
        DB      0bfH,  69H, 0fdH, 0dfH, 0fbH, 0f7H, 0deH, 0ebH ; offset = 1440H 
        DB      0bfH, 0ffH, 0afH, 0ffH,  9dH, 0f7H, 0dcH, 0fcH
        DB       9fH, 0deH, 0fcH,  7fH, 0f7H, 0f1H, 0b7H,  9eH ; offset = 1450H 
        DB      0b8H, 0faH,  3fH, 0feH, 0edH,  6eH, 0bdH,  99H
        DB      0faH, 0beH, 0dfH,  6fH,  66H, 0ffH, 0cdH, 0feH ; offset = 1460H 
        DB       8fH,  7fH,  7eH, 0feH,  9dH, 0beH, 0bfH, 0ffH
        DB      0eeH, 0a3H, 0fbH, 0efH, 0bfH, 0ffH, 0ddH, 0ceH ; offset = 1470H 
        DB      0afH,  31H,  9eH, 0efH,  17H, 0dbH, 0ffH, 0ffH
        DB      0eeH, 0ebH,  3dH,  7fH, 0feH,  9fH, 0a5H,  9bH ; offset = 1480H 
        DB      0ffH, 0feH, 0b3H,  9fH,  8cH, 0dfH, 0b7H, 0e9H
        DB      0f7H, 0f3H,  7fH, 0cfH, 0ffH, 0ffH,  6fH, 0bfH ; offset = 1490H 
        DB      0deH, 0ffH,  72H, 0efH, 0bbH, 0ffH, 0f7H, 0f5H
        DB      0ffH,  9eH, 0ffH,  5bH, 0cdH, 0ffH, 0dfH, 0ffH ; offset = 14a0H 
        DB      0feH,  7fH, 0feH, 0d9H,  73H, 0ffH,  53H,  64H
        DB       97H,  37H, 0dfH, 0ffH, 0bfH, 0f5H, 0f2H, 0d7H ; offset = 14b0H 
        DB      0ddH,  66H, 0d8H,  52H,  7fH, 0cfH, 0efH, 0fdH
        DB      0faH, 0fbH, 0fbH, 0bbH, 0ffH,  7fH,  7fH,  9cH ; offset = 14c0H 
        DB      0fdH, 0f6H, 0ffH, 0ffH, 0f3H, 0efH,  6fH, 0f3H
        DB       67H, 0f7H, 0dfH, 0ffH,  7eH, 0ffH, 0f7H, 0ecH ; offset = 14d0H 
        DB      0ffH, 0ffH, 0f9H, 0faH, 0d3H, 0b7H,  55H, 0bfH
        DB      0faH, 0beH,  77H, 0f5H,  99H, 0f7H,  5dH, 0dfH ; offset = 14e0H 
        DB      0ffH, 0dfH, 0ffH, 0f7H, 0b5H, 0d7H, 0f7H,  6eH
        DB      0b5H, 0beH,  7dH,  7eH,  67H,  7dH, 0efH, 0e7H ; offset = 14f0H 
        DB       4fH, 0cfH, 0b4H, 0ddH, 0f7H, 0ffH, 0ffH, 0dfH
        DB      0fdH, 0efH, 0feH,  77H, 0ffH,  8bH, 0f7H, 0ffH ; offset = 1500H 
        DB      0f5H, 0fdH,  7bH, 0f6H, 0daH, 0e7H, 0ffH,  66H
        DB      0fbH,  9bH, 0ffH, 0fcH, 0ffH, 0ffH, 0ffH, 0b7H ; offset = 1510H 
        DB      0ffH, 0ffH, 0dfH,  7fH, 0ffH, 0dfH, 0fdH, 0ffH
        DB      0f5H, 0eeH, 0b7H, 0daH,  37H, 0f7H, 0abH,  67H ; offset = 1520H 
        DB      0fdH, 0faH,  9fH, 0fbH, 0feH, 0ffH, 0cfH,  77H
        DB      0ffH, 0b7H, 0ffH, 0cdH, 0e7H, 0d7H, 0feH, 0deH ; offset = 1530H 
        DB      0f5H,  9fH, 0f9H,  77H, 0ffH,  3fH,  3fH,  7eH
        DB       6fH, 0ecH, 0deH, 0efH, 0f7H, 0daH, 0ffH, 0ffH ; offset = 1540H 
        DB       7fH, 0ebH, 0d5H, 0bcH, 0bfH,  5bH, 0d9H, 0cdH
        DB      0bfH, 0fdH, 0f7H, 0feH,  7eH, 0ffH,  9fH,  6cH ; offset = 1550H 
        DB      0feH, 0ffH, 0feH, 0f7H, 0dfH,  5dH,  7fH,  74H
        DB      0a6H, 0fbH, 0ffH, 0efH,  6fH, 0feH,  7fH, 0e3H ; offset = 1560H 
        DB      0bfH, 0f3H,  79H, 0fdH, 0dfH, 0dbH, 0f2H, 0cfH
        DB      0cfH, 0bfH, 0fbH, 0bfH, 0efH,  9fH, 0feH, 0deH ; offset = 1570H 
        DB      0feH,  6bH, 0b3H, 0ffH, 0faH,  7fH, 0aeH,  7fH
        DB      0f7H, 0e9H, 0efH, 0ffH, 0f0H, 0f8H, 0f7H, 0efH ; offset = 1580H 
        DB      0efH, 0cfH, 0fbH, 0f9H, 0ffH,  6eH, 0ffH,  1bH
        DB       9fH, 0bfH,  76H,  3eH,  5eH,  3fH, 0f7H,  7dH ; offset = 1590H 
        DB      0fbH, 0feH,  5eH, 0efH, 0bfH, 0ffH,  3dH, 0ffH
        DB       7fH, 0deH, 0ffH, 0bfH, 0dfH, 0ecH, 0fdH, 0eaH ; offset = 15a0H 
        DB      0dfH,  7dH, 0ffH, 0feH, 0ffH, 0feH,  9fH,  5cH
        DB      0f7H,  57H, 0dcH, 0fbH, 0ffH, 0d7H, 0dfH, 0d7H ; offset = 15b0H 
        DB       2fH, 0e7H, 0c6H, 0caH,  75H, 0f6H, 0beH, 0fbH
        DB      0ffH, 0bfH,  76H, 0dbH, 0ffH,  74H, 0feH,  78H ; offset = 15c0H 
        DB      0fbH,  6fH, 0bfH, 0efH,  7fH, 0f7H, 0ffH,  36H
        DB      0feH, 0ffH, 0fdH,  6dH, 0fbH, 0fdH, 0afH,  7fH ; offset = 15d0H 
        DB      0ffH, 0edH, 0bfH,  7fH, 0cdH, 0b7H,  3fH, 0d7H
        DB       3fH,  9fH, 0efH,  17H, 0bfH, 0a9H, 0efH,  85H ; offset = 15e0H 
        DB      0e9H, 0d7H,  2dH, 0d2H, 0f7H, 0efH,  3bH,  5dH
        DB      0fdH, 0dfH, 0ddH, 0fbH, 0e9H,  77H, 0ffH, 0edH ; offset = 15f0H 
        DB      0ffH, 0efH, 0ccH, 0caH, 0f7H, 0cdH, 0ffH,  73H
        DB      0bfH,  9fH, 0ffH,  97H, 0feH,  77H, 0d7H,  7dH ; offset = 1600H 
        DB      0dfH, 0fdH, 0fdH,  3dH, 0f8H, 0bfH,  7fH,  6fH
        DB      0faH,  6fH, 0c7H, 0dfH, 0fdH, 0afH,  7fH,  77H ; offset = 1610H 
        DB      0ffH,  6fH, 0eeH, 0ebH, 0ffH, 0f7H, 0f6H, 0ffH
        DB      0fbH, 0fbH, 0fdH, 0fdH,  7fH,  73H, 0ffH, 0ddH ; offset = 1620H 
        DB      0feH,  67H, 0ffH, 0abH,  5fH,  7bH, 0fdH, 0f3H
        DB      0adH, 0ebH,  8dH, 0fdH, 0fbH,  8eH, 0ffH, 0ddH ; offset = 1630H 
        DB       72H, 0ffH,  98H, 0f2H,  6bH, 0dfH, 0efH, 0fbH
        DB       6dH, 0f7H, 0bfH,  77H, 0e9H,  6dH, 0fdH, 0f7H ; offset = 1640H 
        DB      0f7H, 0ffH,  8bH, 0efH, 0d5H, 0ffH,  55H, 0dfH
        DB      0fcH, 0e9H,  7bH, 0f7H,  5dH, 0beH, 0c5H, 0f7H ; offset = 1650H 
        DB      0bfH,  7eH, 0f5H, 0ffH, 0feH, 0edH,  7fH, 0f0H
        DB       9fH, 0dfH,  76H,  7bH, 0ffH, 0a6H, 0fbH,  3cH ; offset = 1660H 
        DB       1eH, 0ffH, 0edH, 0eeH, 0ddH,  76H,  9eH,  6cH
        DB      0dfH, 0dbH, 0ffH,  9eH,  4eH, 0ffH, 0efH, 0fbH ; offset = 1670H 
        DB       93H,  9bH,  33H, 0bfH, 0efH, 0fbH, 0ffH, 0fdH
        DB      0ffH, 0feH,  6dH, 0fdH, 0ffH, 0b7H,  99H,  7fH ; offset = 1680H 
        DB       7eH, 0ffH, 0feH, 0ffH,  4fH, 0bcH, 0dfH, 0afH
        DB      0f9H, 0ffH, 0fdH, 0bbH, 0e7H, 0f9H, 0efH,  69H ; offset = 1690H 
        DB      0ffH, 0f7H, 0ffH,  1fH,  7fH,  76H, 0edH, 0c7H
        DB      0fbH, 0afH, 0ffH, 0bbH,  7bH, 0cdH, 0fbH, 0f9H ; offset = 16a0H 
        DB      0fbH, 0ffH, 0f7H,  7fH, 0bbH,  5dH, 0ffH, 0ffH
        DB      0b7H, 0f7H,  6fH, 0deH, 0ffH, 0f1H, 0fcH,  4bH ; offset = 16b0H 
        DB      0ffH,  77H,  6fH, 0deH, 0beH,  76H, 0dfH, 0fdH
        DB      0dfH,  7fH, 0ffH, 0b7H, 0fdH, 0ffH, 0faH, 0ffH ; offset = 16c0H 
        DB      0fbH, 0beH, 0faH, 0ccH,  7bH,  5bH, 0dfH,  76H
        DB      0f3H, 0beH, 0fbH, 0bfH, 0fdH, 0bdH, 0feH, 0ddH ; offset = 16d0H 
        DB      0efH, 0deH, 0fdH, 0ebH, 0fbH, 0ffH,  7fH, 0ecH
        DB      0efH, 0ffH, 0ffH, 0fdH, 0bfH,  9bH, 0ffH,  6fH ; offset = 16e0H 
        DB       7bH, 0fdH, 0f5H, 0cdH, 0fbH, 0ffH,  2fH,  8fH
        DB      0b7H, 0f7H,  77H, 0f7H, 0ffH, 0f9H, 0efH,  5fH ; offset = 16f0H 
        DB      0dfH, 0ffH, 0dfH, 0f0H, 0ffH, 0feH,  8fH, 0dfH
        DB      0e7H, 0ffH, 0bfH, 0ffH, 0d8H, 0ffH,  79H, 0edH ; offset = 1700H 
        DB       76H, 0ffH,  7fH,  79H, 0bfH, 0ebH,  7eH,  7dH
        DB      0a6H, 0e7H, 0feH, 0bfH, 0afH, 0d3H, 0fdH, 0c7H ; offset = 1710H 
        DB      0cfH,  77H,  4eH, 0adH,  3fH,  7fH,  7fH, 0bfH
        DB      0efH, 0f7H, 0ffH, 0ffH,  7fH,  37H,  3eH, 0efH ; offset = 1720H 
        DB      0efH,  2bH, 0bfH, 0feH, 0dfH, 0fdH, 0deH,  7fH
        DB      0ffH, 0ffH,  9bH, 0dfH,  9dH,  9fH, 0bbH,  1fH ; offset = 1730H 
        DB      0f7H, 0ffH,  9fH, 0f9H,  76H, 0ffH, 0dfH, 0d3H
        DB      0ffH, 0ffH, 0b9H,  77H, 0f7H, 0ffH, 0fbH, 0dbH ; offset = 1740H 
        DB       7cH,  69H, 0efH,  7eH,  7eH, 0fbH,  65H, 0feH
        DB       8dH,  2bH, 0fdH, 0fbH, 0f3H, 0bfH, 0bbH, 0feH ; offset = 1750H 
        DB      0baH,  7eH,  9bH, 0b9H,  5dH, 0c7H, 0ffH, 0fbH
        DB      0dfH,  78H,  9cH, 0bbH, 0ffH,  6fH, 0dcH, 0f3H ; offset = 1760H 
        DB      0ffH,  7fH, 0fdH,  77H,  3fH, 0f5H, 0ffH, 0fdH
        DB      0fdH,  1fH, 0feH,  7fH, 0fcH, 0dfH, 0ffH, 0bfH ; offset = 1770H 
        DB      0ffH, 0ffH,  79H, 0e3H,  7eH, 0ffH,  6fH, 0dfH
        DB      0dfH, 0b7H, 0ffH,  3cH, 0dfH, 0f7H, 0e9H, 0f7H ; offset = 1780H 
        DB      0dfH, 0ffH, 0faH, 0efH, 0ffH, 0ffH, 0deH, 0ffH
        DB       9bH, 0b7H,  6bH, 0ebH, 0bdH, 0ffH, 0deH, 0fbH ; offset = 1790H 
        DB      0bfH,  4fH, 0deH, 0f3H, 0feH, 0faH, 0bfH, 0e7H
        DB       77H,  3eH, 0ffH, 0ffH, 0ffH, 0dfH,  94H, 0ffH ; offset = 17a0H 
        DB       5fH,  7dH,  7dH, 0dfH,  7bH, 0ffH, 0feH, 0efH
        DB      0dbH,  3fH, 0fbH, 0a7H, 0bfH, 0d7H,  37H, 0d3H ; offset = 17b0H 
        DB      0dfH, 0dbH,  6fH, 0e6H,  7bH, 0f7H, 0cfH, 0dfH
        DB      0bdH, 0a9H, 0dfH,  5fH, 0ffH, 0feH, 0e5H,  7fH ; offset = 17c0H 
        DB       76H,  61H, 0f4H, 0ffH, 0fdH, 0ffH, 0ffH,  6fH
        DB       37H,  7fH,  7dH, 0ffH, 0fdH,  46H, 0f5H, 0fdH ; offset = 17d0H 
        DB      0feH,  93H, 0fdH,  7fH, 0fbH, 0fdH,  7fH,  5dH
        DB      0deH, 0fdH,  6eH, 0eeH, 0dfH, 0bfH,  59H, 0fdH ; offset = 17e0H 
        DB      0ffH, 0bfH, 0fdH, 0ffH, 0ffH,  8fH, 0fbH,  75H
        DB       59H, 0b7H, 0fbH, 0fdH, 0dfH, 0dfH,  9bH, 0f9H ; offset = 17f0H 
        DB      0ffH, 0f7H, 0fdH, 0cdH, 0fbH,  3fH, 0aaH, 0e4H
        DB      0d9H, 0fbH, 0feH,  6fH,  4fH, 0d4H, 0ffH,  73H ; offset = 1800H 
        DB       3eH,  3eH, 0b6H, 0dbH, 0b7H, 0fcH, 0fdH, 0bfH
        DB       6fH, 0feH, 0dfH, 0e1H, 0e7H, 0efH, 0f2H, 0dfH ; offset = 1810H 
        DB      0edH, 0feH, 0f9H, 0fbH, 0afH, 0baH, 0fdH, 0ffH
        DB      0ffH, 0dfH,  7fH, 0ffH, 0bfH,  7bH, 0f3H,  6bH ; offset = 1820H 
        DB       7fH, 0fbH, 0f5H, 0bfH,  7dH,  8dH, 0fbH, 0fdH
        DB      0ffH, 0bdH, 0dcH, 0bfH,  6bH, 0efH,  7bH, 0dfH ; offset = 1830H 
        DB       7fH,  9fH, 0cfH,  9aH, 0feH,  55H, 0feH, 0a5H
        DB      0ffH, 0faH, 0f3H, 0fdH, 0feH, 0f7H, 0afH, 0fbH ; offset = 1840H 
        DB      0bbH, 0feH,  7fH, 0f3H, 0f1H, 0ffH,  7fH, 0feH
        DB      0dbH, 0fcH, 0e7H, 0bfH, 0efH, 0dcH,  6fH, 0faH ; offset = 1850H 
        DB      0f7H, 0fdH,  6fH, 0fdH, 0ffH, 0fbH,  5fH, 0edH
        DB       57H, 0c7H, 0fdH, 0ffH, 0a9H,  7dH, 0e6H, 0efH ; offset = 1860H 
        DB      0f5H, 0cfH,  3fH, 0f7H,  90H, 0fdH, 0f7H, 0beH
        DB      0f3H, 0ffH, 0deH,  3bH, 0ffH, 0ffH, 0ffH, 0ffH ; offset = 1870H 
        DB       25H,  37H, 0fbH,  33H, 0beH,  55H, 0bdH, 0ddH
        DB      0e7H, 0b5H, 0ffH, 0dfH, 0d8H, 0dfH, 0ffH, 0fbH ; offset = 1880H 
        DB      0b7H, 0cbH, 0fbH, 0fbH, 0fdH, 0fdH, 0bfH, 0dfH
        DB      0beH, 0f9H,  6eH,  77H,  7fH, 0f8H, 0edH, 0cfH ; offset = 1890H 
        DB       47H, 0bdH, 0e7H, 0fdH, 0ffH,  76H, 0fbH, 0f3H
        DB      0ffH,  21H,  6dH,  9fH, 0dfH, 0efH, 0cdH, 0fbH ; offset = 18a0H 
        DB       7fH, 0ffH,  8dH, 0eeH, 0b3H,  7fH, 0adH, 0ffH
        DB       3fH,  4fH,  9fH, 0f7H, 0ffH, 0ffH, 0fbH, 0f9H ; offset = 18b0H 
        DB      0feH, 0ebH, 0efH,  6fH, 0deH,  5fH,  75H,  7fH
        DB      0f3H, 0dfH,  6bH, 0ffH, 0b3H,  75H, 0f7H, 0deH ; offset = 18c0H 
        DB      0beH, 0bdH, 0a5H,  72H,  4cH, 0f7H, 0fbH,  7dH
        DB       2fH, 0f3H, 0b7H, 0f9H,  7eH, 0f9H,  4fH, 0dfH ; offset = 18d0H 
        DB       9fH, 0cbH,  7fH, 0ffH,  76H, 0feH, 0ffH, 0dfH
        DB       6fH, 0cfH, 0ddH,  77H, 0beH, 0ffH,  9bH,  3bH ; offset = 18e0H 
        DB      0cfH, 0f2H, 0feH,  4fH, 0c7H,  6dH, 0faH, 0ffH
        DB       7fH, 0fbH, 0bfH,  7cH,  7bH,  8bH, 0ffH,  3fH ; offset = 18f0H 
        DB      0ffH,  15H, 0afH, 0deH, 0fcH, 0ffH,  9fH,  97H
        DB      0efH, 0f1H,  7dH, 0ffH, 0ffH, 0beH, 0dfH,  5fH ; offset = 1900H 
        DB       2fH, 0ebH, 0deH, 0feH,  5bH, 0efH, 0ffH, 0f7H
        DB       7eH,  26H, 0dfH,  7dH, 0fcH, 0fbH, 0edH, 0ffH ; offset = 1910H 
        DB      0d7H, 0ffH, 0ffH,  5aH, 0ffH,  4fH, 0feH, 0d6H
        DB      0deH, 0ffH, 0bfH, 0ffH,  57H, 0eeH,  37H, 0ffH ; offset = 1920H 
        DB       1dH, 0ffH,  9fH, 0dfH, 0b6H, 0ffH, 0dfH, 0ffH
        DB       2fH, 0bfH,  9fH, 0faH, 0a1H, 0ffH,  2bH, 0feH ; offset = 1930H 
        DB      0fbH, 0edH,  77H, 0baH,  39H, 0f6H, 0ffH, 0bfH
        DB       7fH, 0beH, 0fdH, 0bfH, 0ffH, 0ffH, 0aeH,  77H ; offset = 1940H 
        DB      0e3H, 0ffH, 0e2H, 0fbH, 0afH,  90H, 0ffH, 0ceH
        DB       7fH,  8dH, 0dcH, 0bfH, 0ffH, 0d7H, 0b7H, 0ffH ; offset = 1950H 
        DB       77H, 0efH, 0fbH, 0d7H,  6fH, 0ebH, 0a9H, 0dbH
        DB      0ffH,  19H,  7fH, 0ffH,  7dH, 0ffH,  6eH, 0eeH ; offset = 1960H 
        DB      0e9H,  67H, 0bdH, 0e7H, 0fdH, 0dfH, 0efH, 0fbH
        DB      0f7H, 0f7H, 0e7H,  6dH, 0d7H, 0ffH, 0f4H, 0ffH ; offset = 1970H 
        DB       2eH, 0f9H, 0e7H,  7fH, 0e3H, 0bcH, 0ddH, 0a3H
        DB       7fH, 0dcH, 0fdH, 0fdH, 0c8H, 0f7H, 0fdH, 0fbH ; offset = 1980H 
        DB       6aH,  7dH, 0ffH, 0deH, 0ffH, 0b3H, 0efH, 0afH
        DB      0f6H,  9bH, 0bdH, 0edH,  9eH, 0dbH, 0c7H, 0efH ; offset = 1990H 
        DB       3fH, 0bdH, 0ffH, 0feH, 0eeH, 0feH, 0afH, 0bfH
        DB      0bdH,  76H, 0bfH,  7fH, 0acH, 0ffH, 0dbH,  44H ; offset = 19a0H 
        DB       72H,  9aH, 0b7H, 0cfH, 0bfH, 0ffH,  7bH, 0f7H
        DB      0fdH, 0ffH, 0ffH, 0ffH,  46H, 0efH, 0ffH, 0dfH ; offset = 19b0H 
        DB      0d5H, 0bfH,  7fH, 0faH, 0e6H,  6fH,  6eH, 0edH
        DB      0beH, 0ffH, 0bfH, 0ffH,  7fH,  77H, 0ffH, 0d6H ; offset = 19c0H 
        DB       3fH,  5fH, 0ffH, 0f7H, 0feH, 0ffH, 0f7H, 0f6H
        DB      0ffH,  37H, 0feH, 0beH,  79H, 0d7H,  5fH, 0f7H ; offset = 19d0H 
        DB      0cfH, 0ffH,  3fH,  61H,  3eH, 0feH, 0edH, 0ffH
        DB      0ffH, 0fbH, 0fdH, 0d7H, 0ffH, 0efH, 0b9H,  79H ; offset = 19e0H 
        DB      0ddH, 0ffH,  3fH,  5bH, 0b7H, 0fbH, 0ebH, 0faH
        DB      0dfH,  9fH, 0deH, 0f7H, 0b3H, 0f7H, 0ddH, 0fdH ; offset = 19f0H 
        DB      0efH, 0faH,  6dH, 0ffH, 0cdH, 0f5H,  5bH,  7fH
        DB       7dH, 0bfH, 0ffH, 0bfH, 0bfH, 0cfH, 0efH,  77H ; offset = 1a00H 
        DB      0ddH, 0ffH, 0efH, 0ffH, 0fdH, 0ffH, 0feH, 0eeH
        DB      0bdH,  64H, 0b6H, 0ffH, 0f1H, 0fdH, 0dfH,  86H ; offset = 1a10H 
        DB       6fH, 0beH, 0efH, 0efH, 0ffH, 0ffH, 0ebH, 0ffH
        DB      0ffH, 0f7H, 0beH, 0f9H, 0f7H, 0bfH,  3fH, 0f3H ; offset = 1a20H 
        DB      0ffH, 0ffH, 0f8H, 0acH,  7fH, 0dcH,  9bH,  9fH
        DB      0ffH,  7cH,  7fH,  7fH, 0ffH,  9fH, 0fdH,  7fH ; offset = 1a30H 
        DB      0f8H, 0f6H, 0ffH, 0cfH,  1bH, 0ffH, 0c9H,  6aH
        DB      0ffH,  9cH, 0fcH, 0e4H, 0ffH,  7aH, 0dfH, 0dbH ; offset = 1a40H 
        DB      0feH, 0afH,  3dH, 0eeH, 0daH, 0f7H, 0ffH,  5fH
        DB       7fH, 0dfH, 0bcH,  8dH, 0f5H,  97H,  7eH,  6fH ; offset = 1a50H 
        DB      0bfH, 0fbH,  7fH,  7eH, 0fbH, 0ffH, 0feH, 0ffH
        DB      0e7H,  7fH, 0feH, 0dbH,  73H, 0ffH, 0f7H, 0e6H ; offset = 1a60H 
        DB      0ffH, 0ffH, 0ffH, 0ffH, 0f7H, 0ddH,  7fH, 0fdH
        DB      0fdH, 0ffH, 0feH,  3aH, 0ffH, 0fbH, 0dfH, 0c9H ; offset = 1a70H 
        DB      0efH,  77H, 0f7H, 0ffH,  37H,  7aH, 0cfH, 0feH
        DB      0ffH, 0b7H,  64H, 0dfH,  6dH, 0ddH,  7bH, 0f6H ; offset = 1a80H 
        DB      0f7H, 0ffH, 0efH, 0e5H, 0e3H, 0efH, 0f7H, 0f7H
        DB      0f7H, 0bfH,  59H, 0f7H, 0f5H, 0ffH, 0f6H, 0ffH ; offset = 1a90H 
        DB      0fdH, 0fbH, 0efH, 0e1H, 0fbH,  37H, 0ffH, 0e7H
        DB      0dfH, 0ffH, 0dfH,  9eH, 0bfH,  9aH, 0efH, 0cdH ; offset = 1aa0H 
        DB      0feH, 0ffH, 0efH, 0f3H,  3dH, 0d3H,  7dH,  77H
        DB      0feH,  6fH, 0dfH, 0ffH, 0efH,  4fH, 0ecH, 0ffH ; offset = 1ab0H 
        DB      0ffH, 0fbH, 0bdH,  7eH,  6fH,  7eH, 0faH,  9fH
        DB      0faH, 0feH,  5fH, 0f7H, 0aeH, 0d5H, 0ebH, 0f7H ; offset = 1ac0H 
        DB       5cH, 0feH, 0b3H,  7fH, 0fdH, 0efH, 0d3H, 0faH
        DB      0ffH,  7fH,  23H, 0f7H, 0f2H, 0ffH, 0efH, 0afH ; offset = 1ad0H 
        DB      0afH, 0ebH, 0adH, 0ddH, 0bfH, 0fdH, 0ffH,  79H
        DB      0ffH, 0ffH, 0ffH, 0deH, 0fcH, 0efH, 0ffH,  9bH ; offset = 1ae0H 
        DB      0b6H,  6fH, 0feH,  5fH,  39H, 0bfH, 0ffH, 0bbH
        DB      0bfH, 0feH,  5fH, 0b9H, 0efH, 0feH, 0feH, 0fdH ; offset = 1af0H 
        DB      0b7H, 0d7H,  3fH, 0ffH, 0ddH, 0d8H, 0e7H, 0fdH
        DB       7bH, 0faH, 0f9H, 0f7H, 0ffH,  5dH,  3fH,  2fH ; offset = 1b00H 
        DB      0fbH, 0dfH, 0e6H, 0f3H, 0deH, 0faH, 0ffH, 0bdH
        DB      0f5H, 0f7H,  66H, 0beH,  7fH,  7fH, 0bfH, 0f7H ; offset = 1b10H 
        DB      0f6H, 0dfH, 0ffH, 0fdH,  3bH, 0feH, 0fbH,  7bH
        DB      0fbH, 0f8H, 0ffH, 0c4H, 0d7H, 0efH, 0c7H,  36H ; offset = 1b20H 
        DB      0ddH, 0e8H,  77H, 0feH, 0deH,  8dH, 0bfH,  77H
        DB      0ffH, 0eeH, 0ffH, 0b9H, 0ffH, 0eeH, 0fdH,  9dH ; offset = 1b30H 
        DB       79H, 0f7H, 0deH, 0ecH, 0bdH, 0e9H, 0eeH, 0bdH
        DB       5fH, 0feH, 0e7H, 0cfH, 0efH,  77H, 0f7H,  7dH ; offset = 1b40H 
        DB       6fH, 0efH, 0afH, 0bdH, 0ffH, 0feH, 0f7H, 0cfH
        DB      0ffH, 0feH, 0ccH, 0ffH, 0bfH,  5dH, 0ffH, 0e7H ; offset = 1b50H 
        DB      0bfH, 0ffH, 0eeH, 0ebH, 0eeH,  7fH, 0ffH, 0dfH
        DB      0fbH, 0ddH, 0ebH, 0fdH, 0ddH,  79H, 0f7H,  6bH ; offset = 1b60H 
        DB      0fcH, 0ecH, 0ffH,  5fH, 0ffH, 0ffH,  6fH, 0f5H
        DB       77H, 0a9H, 0f7H, 0f6H, 0ddH,  7bH, 0fdH, 0fdH ; offset = 1b70H 
        DB      0ffH,  7dH, 0efH, 0ffH,  7fH,  53H, 0ffH, 0ffH
        DB       9dH, 0ecH, 0fdH, 0ffH, 0bfH, 0f5H, 0b6H, 0feH ; offset = 1b80H 
        DB      0dfH,  7bH, 0ffH, 0ecH, 0efH, 0bcH,  7fH,  7dH
        DB      0bdH,  3eH,  9bH,  7fH, 0b3H,  57H, 0f7H,  7bH ; offset = 1b90H 
        DB      0bfH, 0ffH,  7fH, 0b7H, 0e6H, 0ffH, 0fcH, 0deH
        DB      0b5H, 0f1H, 0bfH,  6fH,  7fH, 0afH, 0feH, 0deH ; offset = 1ba0H 
        DB      0f4H, 0ffH, 0ffH, 0f8H, 0ffH, 0bfH,  74H, 0f8H
        DB      0fbH, 0bdH, 0fcH, 0f2H, 0fbH, 0dbH, 0dfH, 0feH ; offset = 1bb0H 
        DB      0ffH, 0deH, 0e7H, 0bfH, 0e7H,  66H, 0feH, 0aaH
        DB      0b7H, 0ffH, 0fdH,  83H,  6fH, 0ffH, 0ebH,  7fH ; offset = 1bc0H 
        DB      0fdH, 0ffH, 0cfH, 0fdH,  59H,  57H, 0f3H,  77H
        DB      0ffH, 0ffH,  34H, 0ffH, 0bbH, 0ffH,  7fH,  7bH ; offset = 1bd0H 
        DB      0feH, 0afH, 0beH, 0beH, 0b8H,  7eH, 0fdH, 0fcH
        DB       4fH,  5fH, 0bdH, 0dfH, 0f1H, 0b3H, 0fdH, 0bfH ; offset = 1be0H 
        DB       31H, 0ffH, 0ffH, 0faH, 0dbH,  6fH, 0f7H,  7bH
        DB       5fH, 0f7H, 0ffH, 0bfH, 0fbH, 0afH, 0f5H, 0f6H ; offset = 1bf0H 
        DB      0f4H, 0feH, 0feH,  5fH, 0ffH,  4dH, 0e7H, 0fbH
        DB      0fbH, 0f2H, 0a3H, 0f7H,  7fH, 0fdH,  74H, 0dfH ; offset = 1c00H 
        DB      0dfH,  5bH,  7bH, 0deH, 0f3H, 0fdH, 0ffH, 0f2H
        DB      0b6H, 0feH,  69H, 0ecH, 0f7H, 0ffH, 0f7H, 0bfH ; offset = 1c10H 
        DB      0cfH, 0ffH,  7fH, 0fcH, 0dbH, 0dfH, 0f7H, 0fbH
        DB      0ebH, 0ffH, 0beH,  9fH, 0f7H,  77H, 0fbH,  7fH ; offset = 1c20H 
        DB       73H, 0deH, 0ebH, 0edH, 0dfH, 0deH,  2fH, 0ffH
        DB      0beH, 0fdH,  7dH, 0dfH,  4fH, 0ffH,  3fH, 0d8H ; offset = 1c30H 
        DB      0e9H,  74H, 0faH, 0dfH, 0e9H,  9bH, 0ffH, 0fdH
        DB      0fbH, 0ffH,  7eH, 0fdH, 0afH, 0f5H,  3fH, 0ffH ; offset = 1c40H 
        DB       7fH,  1fH, 0dbH, 0ffH, 0edH, 0fbH, 0efH,  7fH
        DB       7fH, 0cfH, 0deH, 0fcH, 0ebH,  7fH,  7fH, 0edH ; offset = 1c50H 
        DB      0e7H, 0bfH, 0fdH, 0fbH, 0afH, 0ebH, 0fbH, 0ffH
        DB      0d1H, 0bdH, 0ffH,  5eH, 0ffH, 0f7H, 0f7H,  0fH ; offset = 1c60H 
        DB      0e6H, 0ffH,  7bH, 0ddH, 0d7H, 0d7H, 0feH,  5eH
        DB      0bdH, 0ffH, 0feH,  4fH, 0ddH, 0feH,  57H, 0e7H ; offset = 1c70H 
        DB      0dfH,  76H, 0abH, 0c4H,  79H,  37H, 0ccH,  6bH
        DB      0f8H, 0fdH, 0ffH, 0ffH,  77H, 0ffH, 0ffH, 0efH ; offset = 1c80H 
        DB      0ecH, 0fbH, 0faH,  87H, 0edH, 0feH, 0ffH, 0dfH
        DB      0ffH,  77H, 0b7H, 0f9H, 0beH,  7fH, 0e7H, 0bfH ; offset = 1c90H 
        DB      0ffH, 0ffH,  7eH, 0ffH, 0bfH,  6bH, 0deH,  75H
        DB      0ffH, 0ffH, 0fdH, 0dfH, 0bfH,  77H,  7fH, 0aeH ; offset = 1ca0H 
        DB       8dH, 0dfH, 0ffH, 0d6H, 0fbH, 0ffH, 0b7H,  3fH
        DB      0edH, 0ffH,  77H, 0feH,  7fH, 0fdH, 0a7H, 0e7H ; offset = 1cb0H 
        DB       7bH, 0d6H, 0ffH, 0beH, 0d7H,  6fH, 0beH, 0f6H
        DB      0ffH, 0f6H,  7fH, 0feH, 0feH, 0fbH, 0f7H,  9eH ; offset = 1cc0H 
        DB      0ebH, 0ffH, 0dfH, 0edH, 0e3H, 0b7H,  7eH,  3fH
        DB      0fbH,  2fH,  3fH,  73H,  78H, 0f7H, 0ffH, 0f3H ; offset = 1cd0H 
        DB      0dfH, 0bfH, 0bcH, 0f7H, 0bdH, 0f9H,  7dH, 0ffH
        DB      0afH, 0f7H, 0ffH, 0e3H, 0faH,  97H, 0f3H, 0edH ; offset = 1ce0H 
        DB       9bH,  7dH,  9fH, 0f3H, 0afH,  7fH, 0f7H, 0d3H
        DB       4bH, 0f7H, 0fbH,  7dH, 0dfH,  9fH, 0bfH,  97H ; offset = 1cf0H 
        DB      0dfH, 0ffH, 0abH,  2aH, 0bfH, 0dfH,  7cH, 0ffH
        DB      0f2H, 0e7H, 0dfH, 0feH, 0ffH, 0f7H, 0fbH,  6fH ; offset = 1d00H 
        DB      0ffH, 0ffH, 0e5H, 0bbH, 0ffH, 0ffH, 0bfH, 0bbH
        DB       7fH, 0f7H, 0f7H, 0c6H, 0ffH, 0ddH, 0edH,  3fH ; offset = 1d10H 
        DB      0efH, 0ffH,  3fH, 0ffH, 0e7H, 0dfH, 0f7H, 0dfH
        DB      0e7H, 0cfH, 0fdH,  7bH,  7cH, 0f7H, 0ffH, 0dfH ; offset = 1d20H 
        DB       33H, 0feH, 0ffH,  3bH, 0edH, 0feH, 0dfH, 0dbH
        DB      0bfH, 0fdH, 0fdH,  7fH, 0fbH, 0ffH, 0ffH, 0ffH ; offset = 1d30H 
        DB      0fbH,  7dH,  65H, 0faH, 0ffH,  9eH, 0d9H,  7bH
        DB      0b5H, 0afH, 0ffH,  7fH, 0fdH, 0dbH, 0ebH, 0dfH ; offset = 1d40H 
        DB      0deH, 0afH, 0ffH, 0ebH,  7bH, 0f9H, 0dfH, 0f5H
        DB      0f9H, 0dfH, 0bfH, 0ccH, 0ffH, 0ffH, 0ffH, 0b9H ; offset = 1d50H 
        DB      0cfH,  76H, 0feH, 0f5H, 0feH,  7fH, 0eeH, 0ffH
        DB      0f5H,  5dH, 0edH, 0fbH,  37H, 0ffH,  27H, 0e7H ; offset = 1d60H 
        DB       6fH, 0e6H, 0ffH, 0bfH, 0ffH, 0f4H, 0dfH,  7fH
        DB      0ffH, 0bfH, 0f4H, 0f7H, 0fdH, 0ccH,  3fH, 0d7H ; offset = 1d70H 
        DB      0beH,  5fH, 0dbH,  2eH, 0feH,  7bH, 0d3H,  5dH
        DB      0ffH, 0fdH, 0faH, 0eeH, 0f4H, 0d7H, 0ffH, 0fbH ; offset = 1d80H 
        DB      0edH, 0beH, 0f7H, 0bfH,  79H, 0cbH, 0ffH,  57H
        DB      0ffH,  9bH,  69H,  1bH, 0dfH, 0deH, 0eeH, 0cfH ; offset = 1d90H 
        DB      0dfH, 0fdH,  5cH, 0dfH, 0ffH, 0fdH, 0ffH, 0fdH
        DB      0deH, 0ffH,  77H, 0ebH, 0cfH, 0bfH, 0ffH,  6eH ; offset = 1da0H 
        DB      0deH,  78H, 0aeH, 0dfH, 0e3H, 0beH,  8fH,  3eH
        DB      0f7H, 0a5H, 0ebH, 0f3H, 0daH, 0f7H, 0d1H,  7fH ; offset = 1db0H 
        DB      0b3H, 0bfH, 0efH,  0fH,  87H,  7fH, 0e6H, 0fbH
        DB      0fdH, 0f6H, 0ebH, 0bfH, 0faH, 0ffH, 0bbH, 0fbH ; offset = 1dc0H 
        DB       6dH, 0dfH, 0aeH, 0bbH, 0d7H,  7fH, 0dfH, 0f8H
        DB      0f5H, 0fdH,  38H,  37H, 0ffH,  55H, 0e5H, 0feH ; offset = 1dd0H 
        DB      0ffH, 0feH, 0dcH, 0b7H, 0f7H, 0bbH,  7fH, 0edH
        DB      0fdH, 0ffH, 0ffH, 0f4H, 0ffH, 0cfH, 0ffH, 0dfH ; offset = 1de0H 
        DB      0bdH,  99H, 0fdH, 0ffH, 0bfH,  6fH, 0deH, 0ffH
        DB       39H, 0fbH, 0fdH, 0ffH,  17H, 0edH, 0e6H,  5fH ; offset = 1df0H 
        DB      0f5H,  5bH,  6fH, 0fdH, 0afH, 0beH,  4dH, 0adH
        DB       2fH, 0ffH, 0ffH,  4fH,  8fH, 0f7H, 0ffH,  3fH ; offset = 1e00H 
        DB      0ffH, 0daH, 0d9H, 0deH, 0ffH, 0e3H, 0efH, 0ffH
        DB      0d9H, 0dcH, 0efH,  6fH, 0deH,  8bH, 0faH, 0bfH ; offset = 1e10H 
        DB      0f5H, 0fbH, 0f7H, 0ffH, 0f7H, 0efH, 0deH, 0bfH
        DB      0dbH, 0b9H, 0efH, 0cfH, 0fdH, 0fdH, 0f1H, 0bdH ; offset = 1e20H 
        DB       7dH,  93H, 0ffH, 0ffH, 0afH, 0ccH, 0f7H,  7fH
        DB      0bfH, 0ffH, 0d7H, 0ffH, 0eeH, 0fdH, 0ffH, 0f6H ; offset = 1e30H 
        DB       79H, 0fdH, 0ffH, 0b7H,  38H, 0dfH,  9bH,  63H
        DB      0efH, 0bfH, 0fcH, 0dbH, 0f5H, 0fdH,  3fH,  3eH ; offset = 1e40H 
        DB      0aeH,  7eH, 0ffH, 0efH, 0ceH, 0edH,  6fH, 0edH
        DB      0ffH, 0ffH, 0fcH, 0daH,  7cH,  97H, 0b7H, 0e9H ; offset = 1e50H 
        DB      0d2H, 0dbH,  7dH,  65H,  3fH,  9fH, 0f7H, 0feH
        DB      0fdH,  4eH, 0ffH, 0ffH, 0feH, 0fdH, 0f9H, 0f7H ; offset = 1e60H 
        DB      0a7H,  26H, 0beH, 0dfH, 0f6H, 0d4H, 0ddH, 0d9H
        DB       7cH,  77H, 0ffH, 0cfH, 0ffH, 0b9H, 0f7H, 0f7H ; offset = 1e70H 
        DB      0ffH, 0feH, 0ffH, 0fbH,  63H, 0bfH,  37H, 0feH
        DB      0f3H, 0ffH, 0afH, 0f8H, 0ffH, 0bfH, 0fbH,  5dH ; offset = 1e80H 
        DB      0efH,  7fH, 0fdH, 0feH, 0f7H,  7dH, 0f7H, 0ffH
        DB       7fH,  7fH, 0edH, 0bfH, 0b9H, 0f6H,  37H, 0ffH ; offset = 1e90H 
        DB      0e3H, 0f5H, 0afH, 0faH, 0efH, 0fdH, 0ffH, 0fbH
        DB      0ffH,  3eH, 0faH,  7bH, 0edH, 0cfH,  7fH, 0fbH ; offset = 1ea0H 
        DB      0ffH, 0cdH, 0ddH, 0dfH,  3dH, 0efH, 0ceH,  7dH
        DB       3bH,  6dH, 0ffH, 0fcH, 0ffH,  7bH, 0e6H, 0bcH ; offset = 1eb0H 
        DB      0ffH, 0f7H,  7fH, 0feH, 0e7H, 0feH,  6fH, 0eeH
        DB      0bfH, 0dfH, 0edH, 0ffH, 0ffH, 0efH, 0ffH,  7fH ; offset = 1ec0H 
        DB      0eeH, 0fdH, 0ffH, 0efH, 0ffH, 0ffH, 0bfH, 0f7H
        DB      0f6H, 0e7H, 0ffH,  1aH, 0f3H, 0ffH,  7dH, 0ffH ; offset = 1ed0H 
        DB       7fH, 0bbH,  77H, 0fbH, 0beH, 0ffH,  9fH,  2fH
        DB      0ffH, 0ddH, 0ffH, 0f7H,  3fH,  7eH, 0ddH,  7fH ; offset = 1ee0H 
        DB       5fH,  9bH, 0ceH, 0dfH,  7cH, 0afH, 0dfH, 0c7H
        DB      0ffH, 0beH, 0beH,  72H,  5fH, 0fbH, 0e7H, 0e8H ; offset = 1ef0H 
        DB      0dbH, 0ddH, 0feH, 0eaH,  3eH, 0ffH, 0dfH, 0ecH
        DB      0bdH, 0efH, 0beH,  4eH, 0e7H, 0ffH, 0f7H, 0ffH ; offset = 1f00H 
        DB       9fH, 0fdH, 0f7H, 0fcH, 0dfH, 0c9H, 0f7H, 0ffH
        DB      0ddH, 0beH, 0ffH, 0dfH, 0e6H, 0bfH, 0f9H, 0efH ; offset = 1f10H 
        DB       7dH, 0feH, 0e7H,  3fH, 0efH, 0bdH, 0bfH, 0ffH
        DB      0faH, 0c7H,  7fH, 0dfH,  1fH, 0cfH, 0f3H,  7fH ; offset = 1f20H 
        DB      0ffH,  35H,  75H, 0e9H, 0dfH,  7fH,  7dH, 0feH
        DB      0cfH,  4fH, 0ffH, 0efH, 0ffH, 0d7H, 0cfH, 0feH ; offset = 1f30H 
        DB      0ffH, 0f5H, 0feH, 0bbH, 0ffH, 0fdH, 0bfH, 0f9H
        DB       6dH, 0d7H, 0ffH, 0bfH, 0feH, 0f7H, 0f5H, 0fdH ; offset = 1f40H 
        DB       7bH, 0ffH, 0fbH, 0ebH,  57H, 0bfH,  93H, 0ffH
        DB      0cfH, 0bfH, 0efH, 0ecH,  4dH, 0ffH,  0fH,  7aH ; offset = 1f50H 
        DB      0feH, 0ffH,  97H, 0f3H, 0f7H, 0f7H, 0fcH, 0dfH
        DB       67H, 0ffH, 0feH, 0ffH, 0f7H, 0ffH,  3fH,  6bH ; offset = 1f60H 
        DB      0e8H,  6bH, 0f8H, 0f7H, 0e7H, 0ffH, 0ffH, 0d6H
        DB       99H, 0cdH, 0feH, 0ffH,  3fH,  75H,  6eH,  9fH ; offset = 1f70H 
        DB      0e3H, 0e4H, 0afH,  7dH, 0f7H, 0fdH,  3fH, 0e3H
        DB      0fdH, 0bdH, 0dfH,  7fH, 0ffH, 0eeH, 0beH, 0dcH ; offset = 1f80H 
        DB      0f7H, 0ffH, 0bfH,  39H, 0ffH, 0ffH, 0ddH,  32H
        DB       7eH,  77H, 0b7H, 0ffH,  9bH, 0d7H,  7fH, 0afH ; offset = 1f90H 
        DB      0ffH,  7bH, 0f7H, 0edH, 0feH,  9fH, 0c5H, 0f7H
        DB      0bdH,  3fH,  7fH, 0daH, 0bfH, 0aeH, 0a7H, 0f7H ; offset = 1fa0H 
        DB      0fdH, 0dfH, 0fcH, 0efH, 0faH, 0ffH, 0dfH,  77H
        DB       5fH, 0ffH, 0fdH,  1dH, 0f1H, 0bfH,  3dH, 0b7H ; offset = 1fb0H 
        DB       3fH, 0f5H,  5cH, 0f4H, 0ffH, 0dfH, 0f7H, 0c6H
        DB      0e5H, 0e4H, 0fbH, 0ffH, 0ffH, 0bfH, 0fbH, 0ddH ; offset = 1fc0H 
        DB      0e5H, 0ffH, 0fdH,  5dH, 0beH, 0acH, 0feH,  6fH
        DB      0feH,  77H,  1fH, 0fdH,  37H, 0ddH, 0ffH, 0fbH ; offset = 1fd0H 
        DB       7dH, 0f7H,  6fH, 0fbH, 0d3H,  6eH, 0ffH, 0bbH
        DB       7fH,  7eH, 0efH, 0faH,  5eH, 0ffH, 0ffH, 0deH ; offset = 1fe0H 
        DB      0ffH, 0adH, 0b1H, 0deH, 0ebH, 0ffH, 0dbH, 0dfH
        DB       3fH, 0f9H, 0c7H, 0e7H, 0faH, 0ffH,  7fH, 0fdH ; offset = 1ff0H 
        DB      0d7H, 0dfH, 0efH, 0ffH,  79H,  56H, 0ffH, 0ccH
        DB      0fdH, 0ccH, 0feH, 0fbH, 0d1H, 0efH, 0edH, 0fdH ; offset = 2000H 
        DB      0eaH, 0fbH, 0faH, 0f7H, 0fdH, 0edH,  7fH, 0b9H
        DB      0bdH, 0efH, 0bfH, 0f5H,  6cH, 0e6H,  7bH, 0ffH ; offset = 2010H 
        DB      0dbH, 0f6H, 0ffH, 0ffH, 0dfH, 0ffH,  3fH,  5bH
        DB      0fbH,  7fH, 0f9H, 0fdH, 0ffH, 0ffH, 0dfH, 0f3H ; offset = 2020H 
        DB       77H,  7dH, 0d3H, 0fdH, 0dfH,  7fH, 0fdH,  7bH
        DB      0f9H, 0abH, 0ddH, 0efH, 0edH, 0dfH, 0efH, 0efH ; offset = 2030H 
        DB      0feH, 0e5H, 0dbH,  8fH, 0ffH, 0ffH, 0b7H,  1aH
        DB      0ffH, 0baH, 0fbH, 0ffH, 0ffH, 0feH, 0fbH, 0bfH ; offset = 2040H 
        DB      0deH, 0b3H,  7fH,  3fH,  7dH,  6cH, 0ecH, 0ffH
        DB      0efH, 0fbH, 0ffH, 0ffH, 0d7H, 0d8H, 0dfH,  7bH ; offset = 2050H 
        DB      0ffH, 0dfH, 0fbH, 0ffH,  9bH, 0bdH, 0ffH,  9fH
        DB      0edH, 0baH,  7bH, 0feH, 0bfH, 0deH, 0f9H,  7fH ; offset = 2060H 
        DB      0efH,  66H,  66H,  7fH, 0e7H, 0f7H,  7fH, 0feH
        DB      0f7H, 0ffH, 0cfH, 0feH, 0beH, 0ffH,  5bH, 0cbH ; offset = 2070H 
        DB       8fH, 0ffH, 0dbH, 0bbH, 0ffH, 0ffH, 0bdH,  37H
        DB      0fbH, 0ffH,  7cH,  6bH, 0fbH, 0ffH, 0ffH, 0feH ; offset = 2080H 
        DB       7fH,  56H, 0bfH, 0eeH, 0ebH, 0ffH, 0ecH, 0fdH
        DB      0ffH, 0feH, 0c9H, 0afH, 0abH, 0f9H, 0f7H, 0beH ; offset = 2090H 
        DB       3bH, 0aaH,  4dH,  7fH, 0fdH,  3bH, 0d7H,  5eH
        DB      0fbH,  9bH, 0efH, 0ffH,  9fH, 0ffH, 0f7H,  7eH ; offset = 20a0H 
        DB      0f6H, 0dbH, 0cdH, 0b7H, 0ffH,  7fH, 0bfH,  7fH
        DB      0ffH, 0ffH,  73H, 0bfH,  7fH,  7dH, 0ffH, 0cfH ; offset = 20b0H 
        DB      0cfH, 0efH,  5fH, 0ffH,  79H, 0fdH,  7bH,  6fH
        DB      0feH, 0f7H, 0f7H,  3dH,  3fH, 0fbH, 0dfH, 0fdH ; offset = 20c0H 
        DB      0f5H, 0f7H, 0fbH, 0ffH, 0f5H, 0feH, 0bdH, 0ffH
        DB      0dfH, 0ffH, 0beH,  7fH,  7fH,  23H, 0f9H, 0dfH ; offset = 20d0H 
        DB      0bfH, 0dbH, 0ffH, 0ffH,  5dH, 0ffH, 0d7H, 0ffH
        DB      0f9H, 0e6H, 0dfH,  5fH, 0f8H,  56H,  4fH, 0dbH ; offset = 20e0H 
        DB      0bfH, 0cbH,  9bH, 0a8H, 0daH, 0fdH, 0feH, 0ffH
        DB      0ffH, 0fbH, 0ffH, 0deH, 0fbH, 0b7H,  7eH,  3dH ; offset = 20f0H 
        DB      0eeH, 0ffH, 0efH, 0ffH, 0ffH, 0fbH, 0fbH, 0c7H
        DB       78H,  3dH, 0edH, 0afH, 0d3H,  7fH, 0bbH, 0ffH ; offset = 2100H 
        DB      0ffH, 0adH, 0ffH, 0f9H,  79H, 0efH, 0f9H, 0e7H
        DB      0ebH, 0ffH,  7fH,  1fH,  7eH, 0e6H, 0ffH,  5eH ; offset = 2110H 
        DB      0c5H,  5eH, 0ffH, 0ffH, 0ffH, 0feH,  5fH, 0d9H
        DB      0fbH,  7cH,  9aH,  7fH, 0ffH, 0fdH, 0dfH, 0f7H ; offset = 2120H 
        DB      0faH,  3fH,  36H, 0ffH,  7bH, 0ffH, 0dbH, 0ffH
        DB      0f7H, 0ffH, 0f9H,  6eH, 0e7H, 0f7H, 0efH, 0cfH ; offset = 2130H 
        DB      0e7H, 0bfH, 0ffH, 0ffH, 0ddH,  7fH, 0fbH, 0b9H
        DB      0f9H, 0dfH, 0dfH, 0d9H, 0edH, 0ffH,  3fH, 0deH ; offset = 2140H 
        DB       77H, 0efH, 0ffH,  43H, 0efH, 0efH, 0e8H,  14H
        DB      0feH, 0ffH, 0efH,  9fH, 0ffH, 0cdH, 0fbH, 0cfH ; offset = 2150H 
        DB      0ffH, 0b7H, 0ffH,  6fH, 0f7H,  3bH, 0ffH, 0ffH
        DB      0efH, 0ffH, 0ddH,  7fH, 0ddH,  4eH, 0bfH, 0fdH ; offset = 2160H 
        DB      0fbH,  7fH,  6fH, 0feH, 0dfH, 0fdH, 0bcH, 0feH
        DB      0efH, 0ebH,  1fH, 0f6H,  7fH, 0feH,  77H, 0ffH ; offset = 2170H 
        DB      0bfH, 0d7H, 0f6H,  65H, 0f7H, 0ffH, 0ffH,  3dH
        DB      0f3H, 0f7H, 0ebH, 0fdH, 0fdH, 0fbH, 0b5H, 0e3H ; offset = 2180H 
        DB      0ffH,  7dH, 0ffH, 0bfH, 0dbH,  77H,  4eH, 0b3H
        DB       7fH, 0bbH, 0feH, 0f7H, 0fdH,  1bH, 0cfH, 0f3H ; offset = 2190H 
        DB      0fdH,  7fH, 0f2H, 0d3H, 0ceH, 0fdH, 0efH, 0a7H
        DB      0feH, 0bfH, 0edH, 0fdH, 0fbH, 0c2H, 0ffH, 0feH ; offset = 21a0H 
        DB      0b5H, 0e6H, 0c7H, 0f4H, 0efH, 0bfH,  7fH, 0ffH
        DB      0f7H, 0bfH, 0efH, 0bbH, 0ffH, 0ffH, 0eeH,  5aH ; offset = 21b0H 
        DB      0bfH, 0ffH, 0e3H, 0fdH, 0ffH, 0bfH, 0deH, 0edH
        DB      0a6H,  75H, 0bcH,  7fH, 0f7H,  6dH, 0ffH, 0beH ; offset = 21c0H 
        DB      0dcH, 0dfH,  7bH,  77H, 0fbH, 0fcH, 0fbH, 0dcH
        DB      0ffH, 0f9H, 0ffH, 0f7H, 0f8H,  37H, 0bdH,  67H ; offset = 21d0H 
        DB       7fH,  33H, 0ffH, 0ffH,  77H, 0dbH, 0dfH, 0fbH
        DB       6fH, 0f7H, 0bdH, 0feH, 0dfH, 0d7H, 0beH, 0f9H ; offset = 21e0H 
        DB      0e7H, 0ffH,  9fH, 0f9H, 0fcH, 0ffH, 0ffH, 0dfH
        DB      0f7H, 0ffH,  7fH, 0efH, 0d7H,  5dH,  8fH,  7fH ; offset = 21f0H 
        DB      0eeH, 0fbH, 0f5H, 0eeH, 0caH,  3aH, 0fbH,  7bH
        DB      0cdH, 0ffH,  6fH, 0ddH, 0bfH,  4dH,  9aH,  7fH ; offset = 2200H 
        DB      0efH, 0bfH, 0edH, 0f5H,  7fH, 0b6H, 0edH,  7fH
        DB      0daH, 0ffH, 0e1H, 0f7H,  7fH,  6eH,  2eH, 0feH ; offset = 2210H 
        DB       6eH, 0ffH, 0ffH,  5dH,  7dH, 0ffH, 0fdH, 0ffH
        DB       5fH, 0ffH, 0ffH, 0feH, 0edH, 0f7H, 0fdH,  7cH ; offset = 2220H 
        DB      0edH, 0feH,  7dH, 0f3H, 0ffH,  3eH,  7aH, 0ffH
        DB      0dfH,  3dH,  2fH, 0f7H, 0bfH, 0f7H, 0feH, 0a9H ; offset = 2230H 
        DB      0f3H, 0f7H, 0bfH, 0f7H, 0bfH,  7fH, 0f7H, 0eaH
        DB       99H, 0dfH,  6fH, 0dfH, 0feH, 0bfH, 0eeH, 0ffH ; offset = 2240H 
        DB       8fH,  7eH,  3dH, 0ffH,  7cH, 0ffH, 0efH, 0bfH
        DB       5fH, 0f2H, 0dfH, 0e5H, 0ffH, 0cfH,  6cH, 0ffH ; offset = 2250H 
        DB      0faH, 0cdH, 0bfH, 0feH,  7fH, 0efH,  7fH, 0deH
        DB      0ffH,  5fH, 0dfH, 0ffH, 0ffH, 0bdH, 0ffH, 0ebH ; offset = 2260H 
        DB       6bH, 0abH, 0f5H, 0e6H,  6fH, 0bfH, 0eaH,  2fH
        DB      0feH, 0f7H, 0ffH, 0fbH, 0f7H, 0d7H, 0dfH, 0d2H ; offset = 2270H 
        DB      0ffH, 0efH,  3eH, 0bbH, 0fdH,  97H, 0f7H, 0efH
        DB       35H, 0a9H, 0efH, 0e7H, 0efH, 0f7H,  5dH, 0b7H ; offset = 2280H 
        DB      0ffH, 0dfH,  73H,  19H,  7eH, 0feH,  66H, 0b7H
        DB      0abH, 0ffH, 0ffH, 0bfH, 0ffH, 0bfH,  69H, 0c7H ; offset = 2290H 
        DB      0e6H,  5eH,  77H, 0a7H,  77H, 0feH, 0bfH, 0ffH
        DB      0ffH,  9fH,  8fH, 0dfH,  9dH, 0f2H,  6fH, 0dfH ; offset = 22a0H 
        DB      0fdH,  8fH,  7bH, 0cdH, 0dfH,  6fH, 0ffH, 0fbH
        DB      0fbH,  63H, 0feH, 0f7H, 0ffH, 0f7H, 0edH, 0efH ; offset = 22b0H 
        DB      0b7H,  3fH, 0deH, 0ffH, 0efH, 0dbH,  67H,  4fH
        DB       6fH, 0beH,  7bH, 0fdH, 0efH,  38H, 0f9H,  59H ; offset = 22c0H 
        DB      0ffH, 0ffH, 0dfH,  5fH,  9fH, 0b6H, 0faH, 0ffH
        DB       6bH, 0ffH, 0fbH, 0ddH, 0ffH,  7fH, 0f3H, 0e5H ; offset = 22d0H 
        DB      0ffH,  7eH, 0fdH,  7bH, 0ffH, 0d7H, 0b8H, 0fdH
        DB       63H, 0ddH, 0feH, 0afH,  93H, 0caH,  9cH, 0ffH ; offset = 22e0H 
        DB      0bfH,  67H, 0f7H,  1bH, 0edH, 0bfH, 0ceH, 0fcH
        DB      0feH,  7bH, 0feH,  4fH,  7fH, 0ffH,  9eH, 0ffH ; offset = 22f0H 
        DB      0efH, 0ffH, 0f2H, 0c0H, 0edH, 0fdH, 0efH,  9fH
        DB      0dfH,  8cH, 0dfH, 0ffH, 0dfH, 0ffH,  0eH, 0ccH ; offset = 2300H 
        DB      0a7H, 0a2H, 0f7H, 0efH,  7fH, 0ffH, 0f7H,  3dH
        DB       3fH,  9fH, 0efH, 0faH, 0ebH, 0dfH, 0c6H,  6fH ; offset = 2310H 
        DB      0b5H, 0dfH, 0ffH, 0dbH, 0ffH, 0fdH, 0dfH,  5fH
        DB      0feH,  8eH, 0fbH, 0dfH,  7dH, 0bfH, 0ffH,  3dH ; offset = 2320H 
        DB      0b7H, 0bfH, 0eeH,  37H, 0c7H, 0fdH, 0deH,  56H
        DB      0e7H, 0f3H,  7cH,  2fH, 0ebH,  4dH, 0daH,  74H ; offset = 2330H 
        DB      0ddH, 0ffH,  5fH, 0efH, 0bfH,  7fH, 0ffH,  37H
        DB      0bfH, 0d9H,  90H, 0cdH,  5fH, 0aeH, 0a9H, 0daH ; offset = 2340H 
        DB      0e7H, 0ffH, 0ffH, 0b9H,  7dH, 0edH, 0b7H, 0efH
        DB      0d5H, 0aeH, 0eeH, 0dfH, 0d9H,  7cH, 0cdH, 0ffH ; offset = 2350H 
        DB       8fH, 0ffH, 0efH, 0edH, 0faH, 0bbH, 0beH, 0dfH
        DB      0ffH,  65H,  6dH,  7fH, 0a3H, 0fbH, 0efH,  57H ; offset = 2360H 
        DB      0bdH, 0f6H, 0adH,  6eH, 0feH, 0bfH,  7eH, 0ffH
        DB      0ffH, 0ffH, 0ffH, 0ffH, 0fdH, 0ffH, 0afH,  3dH ; offset = 2370H 
        DB      0ffH, 0ffH, 0dfH, 0fdH,  5fH, 0bfH, 0ffH,  7fH
        DB       74H, 0f3H, 0feH, 0efH, 0dfH, 0ddH, 0fcH, 0feH ; offset = 2380H 
        DB      0beH, 0f7H,  7dH,  5fH, 0e5H, 0ffH, 0ffH, 0ffH
        DB      0ffH, 0e2H,  9fH, 0fdH, 0ffH,  7fH,  9bH, 0edH ; offset = 2390H 
        DB      0ffH, 0efH, 0fdH,  7bH, 0ffH, 0dfH, 0faH, 0ffH
        DB       4fH, 0fdH, 0feH, 0fdH, 0eaH, 0ddH, 0feH, 0cfH ; offset = 23a0H 
        DB      0beH,  1bH, 0d3H, 0dfH, 0fcH, 0ffH, 0ffH, 0e7H
        DB      0ffH, 0ffH, 0ffH,  7fH, 0bfH, 0ffH, 0f6H,  57H ; offset = 23b0H 
        DB      0f7H,  3dH, 0f7H, 0ffH, 0afH,  7fH, 0efH, 0ffH
        DB      0f2H, 0e6H, 0fbH, 0f7H, 0bfH, 0aeH, 0dbH, 0ffH ; offset = 23c0H 
        DB      0bfH, 0edH,  7fH,  9fH, 0d3H, 0ffH, 0f7H, 0ffH
        DB       7fH, 0fbH, 0d3H, 0f7H, 0fdH, 0ffH,  37H, 0ddH ; offset = 23d0H 
        DB      0f8H,  76H,  7fH, 0efH, 0cfH,  7cH, 0feH,  7fH
        DB      0f7H,  3fH, 0ffH, 0f3H, 0b2H, 0bfH,  8eH, 0ffH ; offset = 23e0H 
        DB       0fH,  25H,  8fH, 0beH, 0f9H, 0ffH, 0adH, 0efH
        DB      0dfH, 0abH, 0ffH, 0b3H,  8fH, 0ffH, 0ffH, 0b9H ; offset = 23f0H 
        DB      0ffH,  7dH, 0ddH, 0feH,  9fH, 0d3H, 0f5H, 0ceH
        DB      0bdH, 0cdH,  5eH,  67H,  17H,  9bH, 0feH, 0efH ; offset = 2400H 
        DB       7cH, 0f9H, 0bfH,  8eH, 0b8H, 0efH, 0f9H, 0bfH
        DB      0ffH, 0fdH, 0fdH, 0faH, 0b7H, 0fbH,  6fH, 0feH ; offset = 2410H 
        DB      0deH, 0ddH, 0f4H,  6fH, 0dfH, 0efH, 0ffH, 0bfH
        DB      0f6H, 0ffH, 0fcH,  7eH, 0dcH, 0bfH, 0f3H, 0efH ; offset = 2420H 
        DB      0b4H, 0efH, 0ffH,  4cH, 0f3H, 0bbH, 0b9H, 0dfH
        DB      0ffH, 0dfH, 0feH,  5fH, 0ffH, 0d5H,  57H, 0ddH ; offset = 2430H 
        DB       7eH,  77H, 0ffH,  3fH, 0ffH, 0f2H, 0fdH,  9dH
        DB      0b2H,  9bH, 0bdH, 0f7H, 0eeH, 0dfH, 0faH,  9dH ; offset = 2440H 
        DB       72H, 0d7H,  97H, 0bfH, 0c6H, 0f6H, 0ffH,  7cH
        DB      0fbH, 0dfH, 0dbH, 0fdH, 0ffH, 0ffH, 0cfH, 0fcH ; offset = 2450H 
        DB      0efH,  7aH, 0f6H, 0bfH,  7bH,  95H,  7dH, 0bfH
        DB      0fcH, 0efH, 0f7H, 0edH, 0fdH,  9dH, 0f7H, 0f7H ; offset = 2460H 
        DB      0eaH, 0f7H, 0ebH, 0ffH,  66H, 0efH,  7fH, 0bfH
        DB      0d7H, 0ebH, 0ffH, 0ffH, 0ffH, 0fdH,  3dH,  75H ; offset = 2470H 
        DB      0beH, 0ddH, 0edH,  5fH, 0dcH, 0ffH, 0ffH, 0ffH
        DB      0ffH,  37H, 0f6H,  7dH,  3eH, 0f7H, 0a7H, 0ffH ; offset = 2480H 
        DB      0bfH, 0fbH, 0fbH, 0ffH, 0d7H, 0ffH, 0dfH, 0fbH
        DB      0edH, 0e7H, 0fbH, 0feH, 0ffH,  6aH,  9fH, 0c9H ; offset = 2490H 
        DB      0feH, 0ffH,  9fH, 0fbH,  75H, 0fdH, 0dbH,  7eH
        DB      0efH, 0d3H,  5fH, 0eaH, 0feH,  7fH,  77H, 0fdH ; offset = 24a0H 
        DB      0f9H, 0fbH, 0fbH,  77H, 0cdH, 0f5H, 0a7H, 0f7H
        DB       96H, 0fcH,  77H,  3fH, 0feH,  7bH, 0beH, 0cfH ; offset = 24b0H 
        DB      0ffH, 0afH,  7fH, 0efH, 0ffH, 0cbH,  7fH, 0fbH
        DB      0cdH,  68H, 0feH, 0ebH, 0f2H,  7dH,  7fH, 0ffH ; offset = 24c0H 
        DB       7fH,  7fH, 0ffH, 0ffH, 0f7H, 0f9H,  7bH, 0b9H
        DB      0fdH, 0afH, 0f9H, 0fbH, 0fdH,  3fH,  7fH, 0f3H ; offset = 24d0H 
        DB      0ffH,  5fH, 0feH, 0efH, 0efH, 0cbH, 0ffH, 0bbH
        DB       7dH,  7fH, 0dfH, 0fbH, 0fdH, 0ffH,  0fH, 0fbH ; offset = 24e0H 
        DB      0dfH, 0bfH,  7fH, 0efH,  9bH, 0ffH, 0ffH,  17H
        DB      0efH, 0dfH, 0bfH, 0ffH, 0b7H,  7fH, 0feH,  7eH ; offset = 24f0H 
        DB      0ffH, 0faH,  77H, 0bdH, 0e7H, 0e7H, 0ffH, 0fdH
        DB       7fH, 0dfH,  3cH, 0d6H, 0efH,  9fH, 0fbH, 0cfH ; offset = 2500H 
        DB      0fdH, 0cdH, 0dfH, 0ffH,  39H,  6fH,  9fH,  3cH
        DB      0ffH,  7dH, 0ceH,  6eH, 0dfH, 0afH,  7eH, 0a6H ; offset = 2510H 
        DB       9fH,  3fH, 0f5H, 0ffH, 0aaH,  5dH, 0f6H,  47H
        DB      0e9H, 0ffH, 0f7H, 0e7H, 0fdH, 0ffH, 0ffH, 0ddH ; offset = 2520H 
        DB      0f2H, 0fcH, 0feH, 0fdH,  37H,  7bH, 0dfH,  9bH
        DB      0f7H, 0b3H, 0ffH,  9dH, 0ffH, 0f2H, 0feH, 0acH ; offset = 2530H 
        DB      0ebH, 0fbH, 0ffH,  7fH,  4aH,  9bH, 0fbH, 0dfH
        DB      0d9H, 0bbH, 0f9H,  6eH, 0f5H,  4fH, 0ffH,  93H ; offset = 2540H 
        DB      0aeH, 0dfH,  4bH, 0dfH,  7fH, 0edH, 0acH, 0f7H
        DB      0ffH, 0ffH, 0bfH, 0cbH, 0f7H,  7fH, 0bfH, 0cdH ; offset = 2550H 
        DB       77H, 0f5H, 0dbH, 0feH,  17H, 0bfH, 0ffH, 0ffH
        DB      0d4H, 0f8H,  5bH, 0ffH, 0feH, 0cbH, 0fbH, 0ffH ; offset = 2560H 
        DB      0fdH, 0cbH, 0fcH,  5eH,  6fH, 0f2H,  7fH, 0fbH
        DB       7fH, 0d6H, 0ffH, 0d7H, 0ffH, 0edH, 0ffH, 0dbH ; offset = 2570H 
        DB      0fdH, 0adH,  37H,  5fH, 0f3H, 0dfH, 0fbH, 0fdH
        DB      0edH,  37H,  73H, 0e9H,  7fH,  7bH,  6fH,  6aH ; offset = 2580H 
        DB      0fbH, 0bfH, 0fcH, 0beH, 0f7H, 0d7H, 0ffH, 0ffH
        DB      0fdH,  7fH, 0ecH, 0efH, 0ffH,  7fH, 0bfH,  1aH ; offset = 2590H 
        DB      0e6H,  7dH, 0dfH,  7fH, 0f3H, 0fdH,  5bH, 0bfH
        DB      0f7H,  79H, 0f7H, 0ffH, 0f6H, 0beH, 0fbH,  9fH ; offset = 25a0H 
        DB      0daH, 0eeH, 0bfH,  9fH, 0d7H,  7cH, 0a5H, 0f5H
        DB      0faH, 0aaH, 0efH, 0f7H, 0efH, 0deH, 0bfH, 0b6H ; offset = 25b0H 
        DB       2eH, 0fcH, 0dfH, 0efH, 0b4H, 0ffH, 0fdH, 0fbH
        DB      0cfH, 0daH,  66H,  5bH, 0fdH,  3fH,  3fH, 0bbH ; offset = 25c0H 
        DB      0afH, 0ffH, 0b3H, 0aeH, 0bfH, 0bfH, 0feH,  7dH
        DB      0f7H, 0b5H,  77H, 0bbH, 0b5H, 0ffH, 0fdH,  37H ; offset = 25d0H 
        DB      0fbH, 0deH, 0f7H, 0dfH,  7fH, 0b5H, 0deH, 0fbH
        DB      0fbH, 0ffH, 0bbH,  7bH, 0fbH, 0ffH,  5eH,  88H ; offset = 25e0H 
        DB      0ffH, 0efH, 0feH, 0cbH, 0bfH, 0e9H,  3fH, 0ffH
        DB       79H, 0efH, 0ffH, 0bfH, 0dcH, 0f7H,  7fH, 0ffH ; offset = 25f0H 
        DB      0cfH, 0bfH, 0efH, 0feH, 0f7H, 0dfH, 0efH, 0ffH
        DB       7eH, 0dfH, 0cdH, 0ffH, 0ffH, 0fdH, 0bfH, 0ffH ; offset = 2600H 
        DB      0d9H, 0bfH, 0ebH,  97H,  71H, 0fbH, 0ffH, 0ffH
        DB      0dfH,  6fH,  5fH, 0fdH,  7bH, 0ffH, 0f7H,  6bH ; offset = 2610H 
        DB      0feH, 0fcH, 0bfH, 0eeH, 0efH, 0edH, 0deH,  6aH
        DB      0cfH,  6fH, 0fcH, 0ebH,  6fH, 0edH, 0efH, 0fbH ; offset = 2620H 
        DB       7bH, 0feH, 0c7H,  4fH,  5eH, 0f3H, 0bbH, 0beH
        DB      0fcH,  7fH, 0f6H,  3fH,  3eH, 0efH, 0ffH, 0bfH ; offset = 2630H 
        DB       9cH, 0dfH, 0d7H, 0d9H, 0ffH, 0f7H, 0fbH, 0bfH
        DB       9eH,  3fH,  1aH, 0dfH, 0dfH, 0dfH, 0ffH, 0fdH ; offset = 2640H 
        DB      0d2H, 0bfH, 0fbH,  75H, 0deH,  73H, 0dfH, 0dfH
        DB      0ceH,  9fH, 0ffH, 0f9H, 0bbH, 0dfH, 0f1H, 0dfH ; offset = 2650H 
        DB      0ecH, 0d5H, 0efH,  73H, 0e5H, 0bfH,  77H, 0ffH
        DB      0fbH, 0ffH, 0ffH, 0beH, 0f9H, 0ffH, 0feH, 0bdH ; offset = 2660H 
        DB      0ffH, 0fdH, 0f7H, 0dfH, 0ebH, 0e6H, 0fdH, 0f7H
        DB      0fbH,  7dH, 0deH,  6dH, 0ffH,  3bH, 0ffH, 0ffH ; offset = 2670H 
        DB      0eaH, 0bbH, 0e7H,  6fH, 0ffH,  7fH, 0ffH,  6bH
        DB      0fbH, 0fdH,  37H,  0fH,  7dH, 0daH, 0efH, 0dfH ; offset = 2680H 
        DB      0fbH, 0ffH, 0ffH,  7cH, 0afH,  5fH, 0feH,  79H
        DB      0ffH, 0cfH, 0fdH, 0f9H, 0f1H, 0dfH, 0ffH, 0bfH ; offset = 2690H 
        DB      0f9H, 0ffH, 0ffH, 0fcH, 0cfH, 0ffH, 0e7H, 0f7H
        DB      0cbH, 0f3H, 0fbH, 0ffH, 0fdH, 0feH,  2fH, 0f3H ; offset = 26a0H 
        DB      0fdH, 0fbH, 0ffH, 0f7H, 0f7H,  8dH, 0cfH, 0d7H
        DB      0ecH,  72H, 0ffH, 0f4H, 0dfH,  17H,  9fH,  7eH ; offset = 26b0H 
        DB       77H, 0bfH, 0fdH, 0ddH, 0bfH, 0ffH,  5eH,  6bH
        DB      0d6H, 0f7H,  6fH, 0f2H, 0efH, 0e9H, 0f5H, 0bfH ; offset = 26c0H 
        DB      0ffH, 0efH,  77H,  6fH,  7eH, 0e9H, 0fcH, 0bfH
        DB      0ebH, 0bdH, 0ffH, 0ffH, 0bdH, 0ffH,  9dH,  5fH ; offset = 26d0H 
        DB      0d3H, 0bbH, 0ffH, 0faH, 0ffH, 0e3H, 0dfH, 0f7H
        DB      0ffH,  79H, 0f3H,  3eH, 0feH, 0f6H, 0efH, 0e7H ; offset = 26e0H 
        DB      0ffH,  9fH, 0dcH, 0dfH,  7dH,  99H, 0bbH, 0f7H
        DB      0fdH,  1fH,  53H,  4fH, 0fbH, 0fdH,  37H, 0fbH ; offset = 26f0H 
        DB      0feH, 0f7H, 0ffH, 0ffH, 0d6H, 0ddH, 0adH, 0ffH
        DB      0fcH, 0eeH, 0dfH,  2cH,  2bH,  9aH, 0afH, 0d7H ; offset = 2700H 
        DB      0bfH,  8cH,  3fH, 0f5H, 0fdH, 0efH,  9eH, 0d5H
        DB      0dbH,  6dH,  6dH,  3cH, 0efH, 0fdH, 0adH, 0ffH ; offset = 2710H 
        DB      0e6H, 0d1H, 0feH, 0fcH, 0b7H, 0d5H, 0fbH, 0abH
        DB      0dcH, 0efH, 0fcH, 0ffH,  8fH,  7fH,  9fH,  7fH ; offset = 2720H 
        DB       9cH, 0ffH, 0ffH, 0e3H, 0ffH,  35H, 0feH, 0dcH
        DB      0d9H, 0f7H,  76H, 0ffH,  3dH,  6bH, 0f3H,  7bH ; offset = 2730H 
        DB      0bfH, 0dfH, 0ddH, 0a5H, 0feH,  7bH,  7bH, 0feH
        DB      0bdH, 0ffH, 0bbH, 0a9H, 0dfH, 0dbH, 0f7H,  6fH ; offset = 2740H 
        DB      0ffH, 0faH, 0feH, 0dbH, 0f6H,  5eH, 0f7H, 0f2H
        DB      0fdH, 0ffH, 0abH, 0cfH, 0f5H, 0ffH,  9fH, 0faH ; offset = 2750H 
        DB      0cdH, 0d7H, 0edH,  7fH, 0fcH, 0f7H, 0f5H, 0f1H
        DB      0ffH, 0f6H, 0feH, 0f4H, 0b9H, 0dfH, 0dfH, 0e5H ; offset = 2760H 
        DB      0fdH,  3fH, 0cfH, 0ffH, 0feH,  69H, 0faH, 0dfH
        DB      0f4H, 0bfH, 0afH,  7fH, 0cfH,  77H, 0ffH,  6dH ; offset = 2770H 
        DB      0bbH, 0ffH, 0ffH, 0b7H, 0d3H, 0afH, 0ffH, 0ffH
        DB       5cH, 0e9H,  5fH,  73H,  7fH,  7fH, 0f9H, 0ddH ; offset = 2780H 
        DB      0d7H,  9fH, 0afH, 0efH, 0b7H, 0cfH, 0a9H, 0dfH
        DB      0fdH, 0f7H, 0f4H, 0feH, 0ddH, 0dfH, 0eeH, 0dfH ; offset = 2790H 
        DB       19H, 0ffH, 0edH, 0f3H, 0ffH, 0ffH, 0ffH,  7fH
        DB      0efH, 0feH, 0fdH, 0bbH, 0ffH, 0fbH,  35H, 0dfH ; offset = 27a0H 
        DB      0fcH,  8dH, 0ffH, 0ffH,  6fH, 0dfH, 0acH, 0bfH
        DB      0ebH,  95H, 0fbH, 0e7H,  2fH,  5eH, 0ddH, 0c3H ; offset = 27b0H 
        DB       75H,  1aH, 0fcH, 0d7H,  29H,  73H, 0bfH, 0f7H
        DB      0ffH, 0bfH, 0ffH, 0e6H,  7fH, 0f7H, 0dbH, 0ffH ; offset = 27c0H 
        DB      0adH, 0baH,  7eH, 0e3H,  28H, 0bdH, 0ffH, 0feH
        DB      0feH,  8fH,  9fH, 0ffH, 0f1H, 0f2H, 0f9H, 0ffH ; offset = 27d0H 
        DB       37H, 0bfH, 0dfH, 0bfH, 0bfH, 0ffH, 0d9H,  7fH
        DB      0ffH,  6dH, 0ffH, 0bfH, 0efH,  95H, 0bfH,  5dH ; offset = 27e0H 
        DB      0bdH, 0fcH, 0ffH, 0fdH, 0dbH, 0baH,  99H, 0f3H
        DB      0feH, 0beH,  7fH, 0ffH,  7eH,  71H, 0dfH, 0c9H ; offset = 27f0H 
        DB      0efH, 0fbH,  5eH, 0eeH, 0feH, 0ffH, 0f5H, 0ffH
        DB       7fH, 0ffH, 0fcH, 0cdH, 0efH,  7fH, 0ffH, 0fbH ; offset = 2800H 
        DB      0d6H, 0eeH,  9eH, 0ffH, 0ffH, 0e7H,  9fH, 0e6H
        DB       7dH,  7eH,  3bH,  7bH, 0ffH, 0dfH,  66H, 0dfH ; offset = 2810H 
        DB       6fH, 0ecH, 0dcH, 0c1H,  3eH, 0d5H, 0deH, 0bfH
        DB      0bdH, 0dfH, 0fbH,  4dH,  7cH,  33H, 0fbH,  5dH ; offset = 2820H 
        DB      0cbH, 0e3H, 0adH, 0d7H, 0d7H,  5fH, 0b3H, 0fdH
        DB       6dH, 0eaH, 0ffH, 0feH,  7fH, 0d4H, 0fbH, 0a7H ; offset = 2830H 
        DB      0f3H, 0ffH, 0bbH, 0ffH,  3fH,  75H, 0dfH, 0ffH
        DB      0ffH, 0f3H,  5cH,  9bH, 0edH, 0cfH, 0faH, 0f6H ; offset = 2840H 
        DB       6fH, 0ffH,  7fH,  5fH, 0ffH, 0a6H, 0ceH, 0faH
        DB      0dbH, 0ffH, 0feH, 0f7H,  3bH,  2fH, 0f4H, 0f6H ; offset = 2850H 
        DB      0ddH, 0dcH, 0fbH, 0bfH, 0f5H, 0bfH, 0ebH,  7bH
        DB      0fdH, 0daH, 0f7H,  3bH,  77H, 0ffH, 0f7H,  3fH ; offset = 2860H 
        DB      0faH,  7bH,  7fH, 0dfH, 0bfH, 0ffH, 0a6H, 0b7H
        DB      0feH,  9fH, 0ffH, 0f9H, 0ffH,  9fH, 0feH, 0dfH ; offset = 2870H 
        DB      0ffH, 0dfH,  5eH, 0bfH, 0deH, 0bdH, 0ffH, 0ffH
        DB      0eeH, 0bbH, 0f3H,  37H, 0f7H,  7fH, 0ffH, 0fbH ; offset = 2880H 
        DB      0ddH,  27H, 0afH, 0efH,  36H, 0bfH, 0faH, 0f9H
        DB      0efH,  7dH, 0b7H, 0f9H, 0dfH, 0efH, 0abH, 0f6H ; offset = 2890H 
        DB      0bbH, 0f1H, 0e7H, 0dfH, 0dbH,  6aH,  71H, 0ddH
        DB      0ddH, 0afH, 0f5H, 0fcH,  4dH,  3eH, 0f7H,  7aH ; offset = 28a0H 
        DB      0feH, 0ffH,  6dH, 0f7H, 0faH, 0dbH, 0cdH,  3eH
        DB      0ebH, 0faH, 0dfH, 0beH,  7eH,  3fH, 0fdH, 0e6H ; offset = 28b0H 
        DB      0beH, 0e5H, 0bfH, 0bfH, 0f6H, 0b6H,  75H, 0dfH
        DB      0efH,  7bH,  25H,  63H,  2aH, 0efH, 0efH, 0bfH ; offset = 28c0H 
        DB      0f7H, 0f3H, 0edH, 0ebH,  27H, 0ffH, 0e7H, 0ffH
        DB      0bcH, 0edH, 0ddH, 0eaH, 0dbH, 0f7H, 0ffH, 0ffH ; offset = 28d0H 
        DB       7dH, 0e3H, 0bbH, 0bfH, 0bdH, 0efH, 0ffH, 0fbH
        DB       7dH, 0d3H, 0e6H, 0fbH,  5fH, 0dfH, 0ffH, 0f4H ; offset = 28e0H 
        DB      0f3H, 0ffH, 0daH,  6eH, 0fbH,  7fH,  1bH, 0d7H
        DB      0cdH, 0bcH, 0bfH, 0ffH, 0d6H, 0feH, 0fbH, 0deH ; offset = 28f0H 
        DB      0ffH,  37H, 0beH, 0f6H,  7fH, 0fbH,  7eH, 0beH
        DB       1fH, 0bfH, 0beH, 0d7H, 0ccH, 0f1H,  7fH, 0ffH ; offset = 2900H 
        DB      0ffH, 0efH, 0bfH, 0efH, 0ffH,  7fH, 0dfH, 0faH
        DB      0ddH, 0feH,  9eH, 0ffH, 0ffH, 0fdH, 0f3H, 0fbH ; offset = 2910H 
        DB      0ddH, 0e6H,  3fH, 0f9H,  79H, 0fbH, 0fdH, 0f6H
        DB      0ffH, 0bfH, 0ffH, 0fdH,  57H, 0efH, 0b4H, 0f6H ; offset = 2920H 
        DB       7fH,  7fH, 0d6H, 0e3H, 0ffH, 0fbH,  34H, 0eeH
        DB      0fbH,  7dH, 0bdH, 0beH, 0fdH, 0fbH, 0fcH, 0ffH ; offset = 2930H 
        DB      0bfH, 0dbH, 0dfH, 0bfH,  75H, 0ecH, 0ffH, 0b7H
        DB      0bfH, 0a9H,  9dH, 0bfH, 0c9H, 0ffH,  65H, 0fdH ; offset = 2940H 
        DB      0ffH, 0bfH,  6eH,  3fH,  7fH, 0ffH,  7fH, 0f7H
        DB      0fdH, 0fbH, 0fbH, 0fbH, 0feH, 0efH, 0ffH, 0f7H ; offset = 2950H 
        DB      0ffH, 0cdH, 0ffH,  77H, 0deH,  7fH, 0fdH, 0bfH
        DB      0fbH, 0bdH, 0fbH, 0dfH, 0feH, 0fdH, 0fdH, 0bbH ; offset = 2960H 
        DB       7dH,  37H, 0b9H,  3fH, 0ddH, 0b7H,  6eH, 0beH
        DB      0edH, 0feH, 0abH, 0fdH,  3aH, 0efH, 0b7H, 0ebH ; offset = 2970H 
        DB       2fH, 0bdH, 0f7H, 0f6H, 0ffH, 0faH,  9fH, 0fdH
        DB      0dfH, 0bfH, 0ebH,  6fH, 0d3H, 0ffH, 0b7H,  3bH ; offset = 2980H 
        DB       7dH, 0ffH,  69H, 0dbH, 0dfH,  1eH,  17H, 0f6H
        DB       57H, 0ffH, 0deH, 0dfH, 0d7H, 0f9H, 0f7H, 0ddH ; offset = 2990H 
        DB       94H,  9bH,  7dH,  9fH, 0efH,  6fH, 0fbH, 0dfH
        DB      0dfH,  6fH,  3bH, 0ffH, 0dfH,  7fH, 0ffH, 0efH ; offset = 29a0H 
        DB      0fdH, 0dfH, 0feH, 0daH, 0bfH, 0eeH, 0dfH, 0fcH
        DB       7eH, 0ebH,  7fH, 0afH, 0ffH, 0f7H, 0baH,  3bH ; offset = 29b0H 
        DB      0ffH, 0ffH,  8fH, 0b4H,  7dH,  6fH, 0f3H, 0fcH
        DB      0f4H, 0bfH, 0ffH, 0f7H, 0c6H, 0ebH, 0bfH, 0bdH ; offset = 29c0H 
        DB       7cH, 0dfH, 0f4H, 0f7H, 0feH, 0ffH, 0cfH,  7eH
        DB      0b7H, 0deH,  7fH, 0ffH, 0d7H, 0bdH, 0d7H, 0ffH ; offset = 29d0H 
        DB      0ffH,  37H,  9eH,  7fH, 0cfH,  7dH, 0edH,  7bH
        DB      0a7H, 0bfH, 0ffH, 0efH, 0feH, 0b7H, 0f9H, 0f7H ; offset = 29e0H 
        DB      0bfH,  77H, 0edH, 0bfH, 0ffH, 0ffH, 0bcH, 0f9H
        DB      0ffH, 0ffH, 0fdH, 0f7H, 0f7H,  5dH, 0ffH, 0bfH ; offset = 29f0H 
        DB      0a5H, 0ffH, 0efH, 0f5H, 0dfH, 0ffH, 0d5H,  57H
        DB      0dfH, 0f7H, 0cfH, 0feH, 0ccH,  5fH, 0feH, 0efH ; offset = 2a00H 
        DB      0eeH, 0ffH, 0bfH, 0ffH, 0ffH, 0bfH,  77H, 0efH
        DB      0ffH, 0e3H,  1fH, 0fdH, 0fbH, 0bbH,  9fH, 0ffH ; offset = 2a10H 
        DB      0e7H,  69H, 0b6H, 0bfH, 0b7H, 0e7H,  6bH, 0efH
        DB      0ffH, 0bdH, 0f7H, 0f3H, 0ffH,  7fH, 0dbH, 0fbH ; offset = 2a20H 
        DB      0ffH, 0fcH, 0ffH, 0efH,  5fH,  7dH,  1fH, 0f3H
        DB      0feH, 0bbH, 0efH, 0abH, 0ffH, 0afH,  6fH, 0d7H ; offset = 2a30H 
        DB      0bdH, 0fcH, 0ffH, 0bfH, 0cfH, 0afH, 0ffH, 0d7H
        DB       51H, 0ffH, 0f3H, 0d7H,  9bH, 0fdH, 0afH, 0afH ; offset = 2a40H 
        DB      0edH, 0ffH, 0efH, 0feH, 0ffH, 0afH, 0ffH, 0efH
        DB      0fcH, 0afH, 0fdH,  9fH, 0efH, 0feH, 0ffH, 0f7H ; offset = 2a50H 
        DB       6fH, 0dbH, 0c4H, 0fdH, 0ffH,  3fH, 0ffH, 0fdH
        DB      0afH, 0bfH, 0afH,  2fH, 0ffH,  77H, 0d7H, 0b7H ; offset = 2a60H 
        DB      0ffH, 0ffH,  77H, 0f7H, 0fbH, 0dfH, 0fbH, 0e6H
        DB      0bbH,  77H,  6fH, 0e7H, 0ffH, 0ffH, 0fbH, 0dfH ; offset = 2a70H 
        DB      0fbH, 0bfH, 0fbH, 0f7H,  4bH, 0b7H, 0acH, 0fbH
        DB      0ffH, 0dfH,  94H, 0efH,  37H, 0fdH,  7fH, 0ffH ; offset = 2a80H 
        DB      0efH,  2fH, 0f7H, 0bfH, 0ffH,  4fH, 0bfH,  6fH
        DB      0fbH, 0b7H,  3fH,  77H, 0dfH,  71H,  9bH,  6dH ; offset = 2a90H 
        DB      0ffH, 0bdH, 0c9H, 0ffH,  6bH, 0ffH, 0ffH, 0fbH
        DB       5eH,  78H, 0fbH, 0f4H,  57H,  6fH, 0ffH, 0b3H ; offset = 2aa0H 
        DB      0f8H, 0abH,  7eH,  3cH, 0b7H, 0baH, 0afH,  4dH
        DB       3fH,  9dH, 0afH,  4fH, 0bdH, 0fdH,  6eH,  7fH ; offset = 2ab0H 
        DB       7eH, 0f7H,  7eH, 0f7H, 0a9H,  3fH, 0f7H, 0ffH
        DB      0ffH, 0fbH, 0eeH, 0cfH,  6fH,  66H, 0ffH, 0dfH ; offset = 2ac0H 
        DB      0ffH, 0f7H,  5fH, 0bfH, 0ffH, 0ffH,  6cH,  8fH
        DB       3fH, 0e3H, 0ffH, 0ffH, 0ffH,  7bH,  77H, 0efH ; offset = 2ad0H 
        DB      0fdH,  6fH, 0e3H, 0ffH,  5fH, 0f7H, 0eeH,  5bH
        DB      0edH, 0e6H, 0bfH, 0efH,  7fH, 0bfH, 0efH, 0feH ; offset = 2ae0H 
        DB      0ffH, 0bfH, 0fdH, 0bdH, 0d7H,  7eH, 0ffH,  9aH
        DB      0fbH, 0e8H, 0ffH, 0fbH, 0ffH, 0dbH, 0dfH,  7dH ; offset = 2af0H 
        DB      0f7H, 0ffH, 0e6H, 0dfH, 0f1H,  2fH, 0ffH, 0feH
        DB      0ffH,  7eH, 0cfH, 0f7H, 0dfH, 0f4H, 0feH, 0fdH ; offset = 2b00H 
        DB      0ffH, 0dfH, 0fdH, 0f7H,  37H,  77H, 0ffH,  76H
        DB      0ffH, 0f5H, 0daH,  97H, 0afH,  3fH, 0efH, 0ffH ; offset = 2b10H 
        DB      0edH,  7fH,  46H, 0dfH, 0fcH, 0feH, 0fdH,  7dH
        DB      0ffH,  6aH, 0f5H, 0f3H, 0edH, 0f7H, 0feH, 0f9H ; offset = 2b20H 
        DB       7fH, 0ffH, 0aeH, 0ffH,  99H, 0bfH, 0fcH,  36H
        DB      0eeH,  7fH, 0ebH, 0cfH,  98H,  57H, 0f7H, 0fcH ; offset = 2b30H 
        DB       1aH, 0efH,  7fH, 0feH,  5fH, 0beH,  6fH,  7fH
        DB      0f7H, 0dfH, 0d7H, 0f7H, 0bdH, 0f9H, 0efH, 0ffH ; offset = 2b40H 
        DB      0ffH, 0b7H,  7fH, 0bcH, 0dbH, 0ffH, 0faH,  6fH
        DB      0f3H, 0ffH, 0bbH, 0ebH, 0ffH, 0fcH,  97H, 0feH ; offset = 2b50H 
        DB       7fH, 0fdH, 0cdH, 0fcH, 0ffH, 0fbH, 0f7H, 0fcH
        DB      0fcH, 0bfH,  7eH, 0ffH,  77H, 0bfH, 0bfH, 0ffH ; offset = 2b60H 
        DB      0d3H, 0eeH, 0f7H, 0bcH, 0f7H, 0efH,  9fH,  6fH
        DB      0feH, 0dfH,  9cH,  7fH, 0e7H, 0ffH, 0efH, 0fbH ; offset = 2b70H 
        DB      0ffH, 0bfH, 0feH,  5fH, 0bbH, 0f9H, 0fdH, 0b7H
        DB      0ffH, 0edH, 0fdH, 0ffH,  2fH, 0e3H, 0e7H, 0ffH ; offset = 2b80H 
        DB      0ffH, 0ffH, 0ffH,  7fH, 0efH,  7fH, 0dfH, 0a7H
        DB       8eH, 0fdH, 0f7H,  55H, 0feH, 0fdH, 0feH, 0dbH ; offset = 2b90H 
        DB      0cdH, 0e7H,  99H, 0edH, 0ffH, 0fdH, 0fbH, 0ffH
        DB      0f7H, 0fbH,  9bH, 0fbH, 0f9H,  6fH, 0beH, 0ffH ; offset = 2ba0H 
        DB       4bH, 0efH, 0b3H, 0f7H, 0eaH, 0dfH, 0beH, 0c7H
        DB       7cH, 0ffH, 0f7H, 0dfH,  97H, 0eeH, 0ffH, 0f6H ; offset = 2bb0H 
        DB      0e6H, 0bfH, 0ffH, 0dbH, 0ffH, 0efH, 0fbH, 0f8H
        DB      0fdH, 0feH, 0ffH,  77H,  3fH, 0e6H, 0adH, 0ffH ; offset = 2bc0H 
        DB       7fH, 0dfH, 0ffH,  7fH, 0ffH, 0f4H, 0ffH, 0fdH
        DB      0f7H,  6fH, 0fcH, 0c6H, 0f6H,  7fH, 0feH, 0b5H ; offset = 2bd0H 
        DB      0dfH, 0b7H,  35H, 0ddH, 0ebH,  2dH, 0ffH, 0faH
        DB      0feH, 0cfH,  60H, 0ffH,  7fH, 0fdH, 0fdH, 0ffH ; offset = 2be0H 
        DB       7fH, 0daH, 0ffH, 0fdH, 0f9H, 0fbH, 0feH, 0bdH
        DB       79H, 0f5H, 0feH,  7fH,  7dH, 0bdH,  7fH, 0ceH ; offset = 2bf0H 
        DB      0eeH, 0ffH,  9fH, 0ffH, 0dfH, 0ffH, 0dcH, 0b7H
        DB      0efH, 0bfH, 0ffH, 0ffH, 0fdH, 0cdH, 0ceH,  7fH ; offset = 2c00H 
        DB      0bfH, 0ffH, 0fdH, 0efH,  7fH, 0bfH, 0deH, 0f9H
        DB      0ffH, 0ffH, 0ffH, 0daH,  71H, 0f7H, 0deH, 0ffH ; offset = 2c10H 
        DB      0bbH, 0dcH,  66H, 0daH, 0ffH, 0fbH, 0bfH, 0fdH
        DB      0ecH, 0ffH, 0abH,  5fH, 0f4H,  97H,  79H, 0ffH ; offset = 2c20H 
        DB      0fdH, 0bdH, 0ffH, 0f5H, 0efH, 0bfH,  6fH,  7fH
        DB      0f3H, 0efH, 0efH, 0fdH, 0fdH, 0fdH, 0ffH, 0bbH ; offset = 2c30H 
        DB      0dfH,  6bH,  6fH, 0f6H, 0dfH, 0beH, 0dfH, 0d6H
        DB      0ceH,  3fH, 0ceH,  79H, 0b9H,  9bH, 0cfH, 0d7H ; offset = 2c40H 
        DB       7bH, 0feH, 0fdH,  76H, 0ffH, 0eeH,  5fH, 0dfH
        DB      0f7H, 0bfH, 0dcH, 0dfH, 0f7H, 0ffH, 0feH, 0f7H ; offset = 2c50H 
        DB      0feH,  15H, 0d3H, 0d4H, 0bfH, 0beH, 0ffH, 0e7H
        DB      0f3H, 0fbH, 0ebH, 0bdH, 0bfH,  1fH, 0fdH,  5dH ; offset = 2c60H 
        DB      0ffH, 0faH, 0bfH,  6fH, 0dfH,  5bH, 0f7H, 0feH
        DB       26H, 0dfH,  7bH, 0ffH,  3cH,  9fH,  6dH, 0bfH ; offset = 2c70H 
        DB      0faH, 0e9H, 0baH, 0bfH,  2fH, 0ffH, 0b9H,  07H
        DB      0efH,  86H, 0ffH, 0fbH, 0abH,  33H, 0bdH, 0efH ; offset = 2c80H 
        DB      0feH, 0fbH, 0ffH,  7fH, 0ffH, 0feH,  6fH, 0efH
        DB      0ebH, 0ebH, 0ffH, 0ffH, 0ffH, 0d5H, 0e5H,  6fH ; offset = 2c90H 
        DB      0ffH, 0f7H, 0bfH,  49H, 0bfH, 0ffH, 0feH, 0ffH
        DB       2fH, 0dbH, 0efH, 0f7H, 0afH,  9fH,  3eH,  75H ; offset = 2ca0H 
        DB      0feH, 0ffH,  9dH,  6aH,  73H, 0fdH, 0dfH, 0ffH
        DB      0ccH, 0d7H, 0dfH, 0daH,  6bH,  7fH, 0ffH, 0bbH ; offset = 2cb0H 
        DB      0ffH, 0afH, 0ffH, 0cfH, 0feH,  7fH, 0bfH,  4fH
        DB       6fH, 0fbH, 0dfH,  7fH,  77H,  66H, 0beH,  7bH ; offset = 2cc0H 
        DB      0f7H, 0feH,  3bH, 0beH, 0fbH, 0fbH, 0cdH,  77H
        DB      0efH, 0fdH, 0fbH,  3dH, 0ddH,  3bH, 0f7H, 0fbH ; offset = 2cd0H 
        DB      0f3H, 0bfH,  7bH, 0f3H, 0eaH, 0bfH, 0aeH, 0ffH
        DB      0ddH,  7dH, 0d9H, 0ffH, 0fdH, 0bbH, 0ffH, 0dfH ; offset = 2ce0H 
        DB       7fH,  73H, 0c6H, 0d3H,  7fH,  3fH, 0dfH,  46H
        DB       9bH, 0ffH, 0bdH, 0fdH, 0f7H, 0d3H,  7fH, 0bfH ; offset = 2cf0H 
        DB      0adH, 0ffH, 0d3H,  7dH, 0deH, 0c7H, 0ffH, 0beH
        DB       7fH, 0f6H, 0feH, 0ffH, 0b7H, 0dfH, 0fcH, 0feH ; offset = 2d00H 
        DB      0ffH, 0f9H, 0feH,  7dH, 0efH,  77H, 0bfH, 0e7H
        DB      0ffH, 0e1H, 0feH, 0efH,  9dH, 0dcH, 0efH, 0beH ; offset = 2d10H 
        DB      0feH, 0afH, 0d7H,  66H, 0bfH, 0ffH, 0fdH, 0ddH
        DB       9bH,  2fH, 0bfH, 0dfH, 0feH,  7bH, 0ffH, 0c7H ; offset = 2d20H 
        DB      0afH, 0e9H,  6fH,  3fH,  7eH,  3fH, 0ddH,  3dH
        DB       36H, 0ffH, 0ccH,  1fH, 0fdH, 0afH,  2fH,  13H ; offset = 2d30H 
        DB      0ddH, 0ffH, 0ffH, 0dfH, 0efH, 0ffH, 0ffH, 0ffH
        DB       2bH, 0adH, 0bfH,  7fH, 0ffH, 0bfH, 0c9H,  7bH ; offset = 2d40H 
        DB      0dfH, 0dfH, 0e7H, 0fcH, 0e7H, 0e8H, 0cfH, 0cdH
        DB       71H,  2eH, 0f9H, 0faH, 0ffH, 0ffH, 0f7H,  8fH ; offset = 2d50H 
        DB      0f7H, 0f6H,  7fH, 0ccH, 0dfH, 0f7H, 0ccH,  77H
        DB       3fH, 0fbH, 0feH, 0ffH, 0d7H, 0b3H,  7dH, 0f3H ; offset = 2d60H 
        DB      0fcH, 0ffH, 0fbH, 0efH,  3fH, 0dcH, 0e7H, 0f5H
        DB       6eH, 0deH, 0ffH, 0efH,  0eH, 0bfH,  6bH, 0f7H ; offset = 2d70H 
        DB       7fH, 0fbH, 0ffH,  77H, 0ffH,  5fH, 0afH, 0f7H
        DB      0bbH, 0f8H, 0fbH, 0feH,  77H,  75H,  13H, 0e7H ; offset = 2d80H 
        DB       35H,  6bH, 0d7H, 0ffH, 0efH,  7dH,  3cH, 0d8H
        DB       3cH, 0ffH,  77H, 0beH, 0eaH, 0f7H, 0f7H, 0dfH ; offset = 2d90H 
        DB      0ebH, 0f8H,  7dH,  9bH, 0fbH, 0feH, 0fbH, 0b3H
        DB      0f7H, 0ebH, 0ffH, 0b1H, 0f6H,  5fH, 0fdH, 0d7H ; offset = 2da0H 
        DB      0bcH,  57H, 0e7H, 0feH, 0beH, 0faH, 0beH, 0ffH
        DB      0dfH, 0ccH, 0fdH,  4eH,  3fH, 0ffH, 0beH, 0f9H ; offset = 2db0H 
        DB      0f5H, 0ffH, 0fdH, 0ffH, 0fcH,  3fH, 0ffH,  7bH
        DB      0afH, 0f7H, 0c7H, 0c9H, 0f3H,  8fH, 0e6H, 0bfH ; offset = 2dc0H 
        DB      0fdH, 0efH,  9cH, 0feH, 0f7H, 0ffH, 0efH, 0dfH
        DB      0fdH, 0f7H,  7aH, 0fdH,  61H, 0fbH, 0ffH, 0fbH ; offset = 2dd0H 
        DB      0edH, 0f7H, 0bbH,  37H, 0ffH, 0fdH,  7fH, 0ffH
        DB      0ffH,  1fH, 0f7H, 0ffH, 0ffH, 0bfH, 0f7H,  3fH ; offset = 2de0H 
        DB      0ffH, 0a7H, 0ffH, 0fdH, 0ffH,  5fH, 0fdH, 0ffH
        DB       9fH, 0f9H, 0bbH, 0f9H, 0e2H, 0bfH, 0b3H, 0ffH ; offset = 2df0H 
        DB       94H,  7dH, 0bfH, 0dfH, 0cdH,  7fH, 0deH,  7aH
        DB      0f7H,  7bH,  7aH, 0deH, 0f9H, 0bfH, 0cdH, 0dbH ; offset = 2e00H 
        DB      0f7H, 0dfH,  3fH, 0ffH,  6eH, 0feH, 0ffH, 0ffH
        DB       9eH,  7fH, 0ffH, 0feH,  57H, 0d7H, 0fdH, 0bfH ; offset = 2e10H 
        DB      0fdH,  77H,  6dH,  6fH, 0feH,  7aH, 0ffH, 0f5H
        DB      0cfH,  7dH, 0f7H, 0eeH, 0fdH, 0b5H, 0f9H, 0fdH ; offset = 2e20H 
        DB       7fH, 0bdH, 0f7H,  7eH, 0fbH, 0bdH, 0ffH,  7bH
        DB       7eH, 0f3H, 0bfH, 0feH, 0bfH, 0f7H, 0f7H, 0bcH ; offset = 2e30H 
        DB      0fdH, 0d3H, 0fbH, 0d0H,  7fH, 0f7H,  6fH, 0ffH
        DB      0ffH, 0acH,  6fH, 0b7H,  7fH,  7fH,  19H, 0d7H ; offset = 2e40H 
        DB      0ffH, 0cbH, 0ffH, 0f7H, 0bbH, 0feH, 0f9H, 0bdH
        DB       3bH, 0fdH, 0daH, 0afH,  77H, 0ffH, 0afH, 0ffH ; offset = 2e50H 
        DB      0dcH, 0aeH, 0efH, 0dfH, 0feH, 0ffH, 0ffH, 0ffH
        DB      0ffH, 0ffH, 0ffH, 0ffH
; ======================================================================== 
;                   End  of  decdemo5.asm file       Chksum : 53d0H         
; ======================================================================== 
