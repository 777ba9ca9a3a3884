; firmware.asm: stands in for the firmware that reprograms the fast
; decoders. It holds the bitstream as quendar's listing gives it and the
; table of talven's .ebp file, sets one connection the way the firmware
; does, and writes the resulting bitstream bytes to standard output.
; An x86-64 Linux program for NASM:
;
;   talven decoders.ctl decdemo3.lca          (makes decoders.ebp)
;   quendar decdemo3.rbt                      (makes decdemo3.asm)
;   nasm -f elf64 -I /path/of/talven.inc/ firmware.asm && ld -o firmware firmware.o
;   ./firmware > bytes.bin
;
; The connection is IOSEL_T1, the second record block under TOPTAB; it is
; set to Complement, which for an IO1 driver is bit1 1 and bit0 1.

        %include "talven.inc"

        section .data
listing:
        %include "decdemo3.asm"
listing_end:
; The listing's first line is the byte count; the values follow, the
; dummy-bit value first: an .ebp entry indexes them from there.
values  equ     listing + 3

        %include "decoders.ebp"

        section .text
        global  _start

; Sets the bit that the three-byte entry at rsi names to bl (0 or 1): the
; entry's high and low byte index a value, its third byte's low three bits
; name the bit, 0 the least significant.
set_bit:
        movzx   eax, byte [rsi]
        shl     eax, 8
        movzx   ecx, byte [rsi + 1]
        or      eax, ecx
        lea     rdi, [rel values]
        add     rdi, rax
        movzx   ecx, byte [rsi + 2]
        and     ecx, 7
        mov     dl, 1
        shl     dl, cl
        test    bl, bl
        jz      .clear
        or      [rdi], dl
        ret
.clear:
        not     dl
        and     [rdi], dl
        ret

_start:
        lea     rsi, [rel TOPTAB + 6]   ; the bit0 entry of IOSEL_T1
        mov     bl, 1
        call    set_bit
        add     rsi, 3                  ; its bit1 entry
        mov     bl, 1
        call    set_bit

        mov     eax, 1                  ; write(1, values, count)
        mov     edi, 1
        lea     rsi, [rel values]
        mov     edx, listing_end - values
        syscall
        mov     eax, 60                 ; exit(0)
        xor     edi, edi
        syscall
