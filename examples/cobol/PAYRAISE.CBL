      * Raises the hourly rates of one department in the DB2 table, and
      * keeps a history. The department and the percentage are the PARM.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. PAYRAISE.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  SQLCODE                     PIC S9(9) COMP VALUE 0.
       01  EMPLOYEE.
           COPY EMPREC REPLACING ==:E:== BY ==EMP==.
       77  NEW-RATE                    PIC S9(3)V99 COMP-3.
           EXEC SQL DECLARE RATES CURSOR FOR
               SELECT EMPNO, RATE FROM STAFF
               WHERE DEPT = :PARM-DEPT FOR UPDATE OF RATE
           END-EXEC.
       LINKAGE SECTION.
       01  PARM.
           05  PARM-LENGTH             PIC S9(4) COMP.
           05  PARM-DEPT               PIC X(4).
           05  PARM-PERCENT            PIC 99V9.
       PROCEDURE DIVISION USING PARM.
       MAIN-LINE.
           EXEC SQL OPEN RATES END-EXEC.
           PERFORM NEXT-RATE.
           PERFORM RAISE-RATE UNTIL SQLCODE NOT = 0.
           EXEC SQL CLOSE RATES END-EXEC.
           GOBACK.
       NEXT-RATE.
           EXEC SQL FETCH RATES INTO :EMP-ID, :EMP-RATE END-EXEC.
       RAISE-RATE.
           COMPUTE NEW-RATE ROUNDED =
               EMP-RATE * (100 + PARM-PERCENT) / 100.
           EXEC SQL UPDATE STAFF SET RATE = :NEW-RATE
               WHERE CURRENT OF RATES
           END-EXEC.
           EXEC SQL INSERT INTO RATEHIST
               VALUES (:EMP-ID, :EMP-RATE, :NEW-RATE)
           END-EXEC.
           PERFORM NEXT-RATE.
