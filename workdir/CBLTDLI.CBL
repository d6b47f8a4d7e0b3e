      * Stands for the DL/I interface of IMS. kurexp reads it wherever a
      * program calls CBLTDLI, and pairs the arguments of that CALL with
      * these parameters. It is never run.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CBLTDLI.
       DATA DIVISION.
       LINKAGE SECTION.
       01  DLI-FUNCTION            PIC X(4).
       01  DLI-PCB                 PIC X.
       01  DLI-IO-AREA             PIC X.
       01  DLI-SSA-01              PIC X.
       01  DLI-SSA-02              PIC X.
       01  DLI-SSA-03              PIC X.
       01  DLI-SSA-04              PIC X.
       01  DLI-SSA-05              PIC X.
       01  DLI-SSA-06              PIC X.
       01  DLI-SSA-07              PIC X.
       01  DLI-SSA-08              PIC X.
       01  DLI-SSA-09              PIC X.
       01  DLI-SSA-10              PIC X.
       01  DLI-SSA-11              PIC X.
       01  DLI-SSA-12              PIC X.
       01  DLI-SSA-13              PIC X.
       01  DLI-SSA-14              PIC X.
       01  DLI-SSA-15              PIC X.
       PROCEDURE DIVISION USING DLI-FUNCTION DLI-PCB DLI-IO-AREA
           DLI-SSA-01 DLI-SSA-02 DLI-SSA-03 DLI-SSA-04 DLI-SSA-05
           DLI-SSA-06 DLI-SSA-07 DLI-SSA-08 DLI-SSA-09 DLI-SSA-10
           DLI-SSA-11 DLI-SSA-12 DLI-SSA-13 DLI-SSA-14 DLI-SSA-15.
           GOBACK.
