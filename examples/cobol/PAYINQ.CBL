      * CICS transaction: shows what an employee will be paid this week.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. PAYINQ.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  REQUEST.
           05  REQUEST-TRANSACTION     PIC X(5).
           05  REQUEST-ID              PIC X(6).
       01  EMPLOYEE.
           COPY EMPREC REPLACING ==:E:== BY ==EMP==.
       01  PAY-SLIP.
           COPY PAYAMTS REPLACING ==:P:== BY ==PAY==.
       01  ANSWER.
           05  ANSWER-NAME             PIC X(30).
           05  ANSWER-NET              PIC Z,ZZZ,ZZ9.99.
       PROCEDURE DIVISION.
       FIND-EMPLOYEE.
           EXEC CICS RECEIVE INTO(REQUEST) END-EXEC.
           EXEC CICS READ FILE('EMPMAST') INTO(EMPLOYEE)
               RIDFLD(REQUEST-ID)
           END-EXEC.
       SHOW-PAY.
           CALL 'PAYCALC' USING EMPLOYEE PAY-SLIP.
           MOVE EMP-NAME TO ANSWER-NAME.
           MOVE PAY-NET TO ANSWER-NET.
           EXEC CICS SEND TEXT FROM(ANSWER) ERASE END-EXEC.
           EXEC CICS RETURN END-EXEC.
