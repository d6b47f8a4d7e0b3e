      * Extracts the week's time sheets from the IMS database, for
      * PAYROLL to read.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. TIMEEXT.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT TIME-FILE ASSIGN TO TIMEOUT.
       DATA DIVISION.
       FILE SECTION.
       FD  TIME-FILE.
       01  TIME-SHEET.
           COPY EMPREC REPLACING ==:E:== BY ==TIME==.
       WORKING-STORAGE SECTION.
       77  GET-NEXT                    PIC X(4) VALUE 'GN  '.
       77  SHEET-SSA                   PIC X(9) VALUE 'TIMESHT  '.
       01  SHEET-SEGMENT.
           COPY EMPREC REPLACING ==:E:== BY ==SHEET==.
       LINKAGE SECTION.
       01  TIME-PCB.
           05  FILLER                  PIC X(10).
           05  PCB-STATUS              PIC XX.
       PROCEDURE DIVISION USING TIME-PCB.
       MAIN-LINE.
           OPEN OUTPUT TIME-FILE.
           PERFORM NEXT-SHEET.
           PERFORM UNTIL PCB-STATUS NOT = SPACES
               MOVE SHEET-SEGMENT TO TIME-SHEET
               WRITE TIME-SHEET
               PERFORM NEXT-SHEET
           END-PERFORM.
           CLOSE TIME-FILE.
           GOBACK.
       NEXT-SHEET.
           CALL 'CBLTDLI' USING GET-NEXT TIME-PCB SHEET-SEGMENT
               SHEET-SSA.
