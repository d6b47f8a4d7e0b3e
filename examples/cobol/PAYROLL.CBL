      * The weekly pay run: sorts the time sheets by department, works
      * out each employee's pay and prints the register.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. PAYROLL.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT TIME-FILE     ASSIGN TO TIMEIN.
           SELECT SORT-FILE     ASSIGN TO SORTWK1.
           SELECT REGISTER-FILE ASSIGN TO REGOUT.
       DATA DIVISION.
       FILE SECTION.
       FD  TIME-FILE.
       01  TIME-SHEET.
           COPY EMPREC REPLACING ==:E:== BY ==TIME==.
       SD  SORT-FILE.
       01  SORT-RECORD.
           COPY EMPREC REPLACING ==:E:== BY ==SORT==.
       FD  REGISTER-FILE.
       01  REGISTER-RECORD             PIC X(80).
       WORKING-STORAGE SECTION.
       01  EMPLOYEE.
           COPY EMPREC REPLACING ==:E:== BY ==EMP==.
       01  PAY-SLIP.
           COPY PAYAMTS REPLACING ==:P:== BY ==PAY==.
       01  DETAIL-LINE.
           05  DETAIL-NAME             PIC X(30).
           05  DETAIL-NET              PIC Z,ZZZ,ZZ9.99.
       77  TOTAL-NET                   PIC S9(9)V99 COMP-3 VALUE 0.
       77  SORT-STATE                  PIC X VALUE 'N'.
           88  NO-MORE-EMPLOYEES       VALUE 'Y'.
       PROCEDURE DIVISION.
       MAIN-LINE.
           SORT SORT-FILE ON ASCENDING KEY SORT-DEPT SORT-ID
               USING TIME-FILE
               OUTPUT PROCEDURE IS PRINT-REGISTER.
           DISPLAY 'TOTAL NET PAY ' TOTAL-NET.
           STOP RUN.
       PRINT-REGISTER.
           OPEN OUTPUT REGISTER-FILE.
           PERFORM NEXT-EMPLOYEE.
           PERFORM UNTIL NO-MORE-EMPLOYEES
               IF EMP-ACTIVE
                   PERFORM PAY-EMPLOYEE
               END-IF
               PERFORM NEXT-EMPLOYEE
           END-PERFORM.
           CLOSE REGISTER-FILE.
       NEXT-EMPLOYEE.
           RETURN SORT-FILE INTO EMPLOYEE
               AT END SET NO-MORE-EMPLOYEES TO TRUE.
       PAY-EMPLOYEE.
           CALL 'PAYCALC' USING EMPLOYEE PAY-SLIP.
           ADD PAY-NET TO TOTAL-NET.
           MOVE EMP-NAME TO DETAIL-NAME.
           MOVE PAY-NET TO DETAIL-NET.
           WRITE REGISTER-RECORD FROM DETAIL-LINE.
